import QtQuick

// A short status on a bright pill.
Rectangle {
    id: root

    property alias text: label.text
    property alias glyph: icon.text
    property color textColor: Theme.ink

    implicitWidth: row.implicitWidth + 2.5 * Theme.gap
    implicitHeight: 24
    radius: height / 2
    color: Theme.sky

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.tight

        Icon {
            id: icon
            height: label.height
            visible: text !== ""
            size: Theme.captionSize
            color: root.textColor
        }
        Caption {
            id: label
            color: root.textColor
            font.weight: Font.ExtraBold
        }
    }
}
