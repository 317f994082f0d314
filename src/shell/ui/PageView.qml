import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The frame of a full page: sky, back button, title and `actions`. Its children stack below, edge to edge; put padded
// content in a ScrollColumn and lists in a RowList.
Sky {
    id: root

    default property alias content: column.data
    property alias actions: actionRow.data
    property alias title: heading.text
    property alias hasHeader: header.visible
    property alias hasBack: backButton.visible
    property string backGlyph: Icons.back
    property alias spacing: column.spacing

    signal back

    ColumnLayout {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, Theme.maxWidth)
        height: root.height
        spacing: 0

        RowLayout {
            id: header
            spacing: 1.5 * Theme.gap
            Layout.fillHeight: false
            Layout.preferredHeight: Theme.rowHeight
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            IconButton {
                id: backButton
                objectName: "Back"
                glyph: root.backGlyph
                text: Texts.get("base_btn_back")
                onClicked: root.back()
            }
            Heading {
                id: heading
                objectName: "PageTitle"
                oneLine: true
                font.pixelSize: Theme.headingSize + 2
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.bodySize
                Layout.fillWidth: true
            }
            RowLayout {
                id: actionRow
                spacing: Theme.gap
                Layout.fillWidth: false
            }
        }
    }
}
