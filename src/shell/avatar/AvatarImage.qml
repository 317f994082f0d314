import QtQuick
import Tovrik.Ui

// One avatar to choose.
BaseButton {
    id: root

    property string url
    property bool selected

    radius: height / 2
    padding: Theme.tight
    color: selected ? Theme.honey : Theme.clear
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    contentItem: Avatar {
        size: root.availableWidth
        url: root.url
    }

    AvatarBadge {
        objectName: "Selected"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.selected
        glyph: Icons.check
    }
}
