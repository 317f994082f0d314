import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// An input with its search button. Bind `text`, and write it back in `onEdited`.
RowLayout {
    id: root

    required property string caption
    property alias text: input.text

    signal edited
    signal search

    spacing: Theme.gap
    Layout.fillHeight: false
    Layout.margins: Theme.margin
    Layout.topMargin: Theme.gap

    TextField {
        id: input
        objectName: "SearchInput"
        caption: root.caption
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onTextEdited: root.edited()
        onAccepted: root.search()
    }
    IconButton {
        objectName: "Search"
        implicitWidth: input.height
        implicitHeight: input.height
        radius: Theme.radius
        color: Theme.honey
        glyph: Icons.search
        glyphColor: Theme.ink
        text: Texts.get("search_btn")
        onClicked: root.search()
    }
}
