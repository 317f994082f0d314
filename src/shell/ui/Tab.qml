import QtQuick

BaseButton {
    id: root

    property bool active
    // How Tabs tells its tabs from a Repeater that makes them.
    readonly property bool isTab: true

    sound: active ? "" : "Tab_Click"
    color: active ? Theme.sky : Theme.clear
    horizontalPadding: Theme.tight
    scale: 1
    Accessible.role: Accessible.PageTab
    Accessible.selected: active

    contentItem: Heading {
        text: root.text
        centered: true
        color: root.active ? Theme.ink : Theme.quiet
        font.pixelSize: Theme.bodySize - 1
    }
}
