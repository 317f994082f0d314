import QtQuick
import Tovrik.Ui

// A mark on the rim of an avatar.
Rectangle {
    id: root

    property alias glyph: icon.text
    property int size: Theme.wide

    z: 1
    width: size
    height: size
    radius: size / 2
    color: Theme.honey
    border.width: Theme.line
    border.color: Theme.card

    Icon {
        id: icon
        anchors.centerIn: parent
        size: root.size * 0.45
        color: Theme.ink
    }
}
