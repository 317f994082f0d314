import QtQuick
import QtQuick.Layouts

BaseButton {
    id: root

    property bool active

    sound: active ? "" : "Tab_Click"
    color: active ? Theme.sky : Theme.clear
    horizontalPadding: Theme.tight
    scale: 1
    Layout.fillWidth: true
    Layout.preferredWidth: Theme.touch
    Accessible.role: Accessible.PageTab
    Accessible.selected: active

    contentItem: Heading {
        text: root.text
        centered: true
        color: root.active ? Theme.ink : Theme.quiet
        font.pixelSize: Theme.bodySize - 1
    }
}
