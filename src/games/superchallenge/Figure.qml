import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// One number of the challenge under its name.
Card {
    id: root

    property alias title: caption.text
    property alias text: value.text
    property alias textColor: value.color
    property string currency
    property alias glyph: icon.text

    padding: 1.5 * Theme.gap
    spacing: 0
    Layout.preferredWidth: Theme.touch

    Caption {
        id: caption
        centered: true
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: Theme.tight
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 28

        Picture {
            visible: root.currency !== ""
            name: root.currency
            size: Theme.wide
        }
        Heading { id: value }
        Icon {
            id: icon
            visible: text !== ""
            size: Theme.bodySize
            color: value.color
        }
    }
}
