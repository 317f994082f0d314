pragma ComponentBehavior: Bound
import QtQuick
import Tovrik.App
import Tovrik.Ui

Window {
    id: root

    required property ScreenStack screens
    // Null in PRODUCTION.
    required property LogViewer logViewer
    readonly property rect keyboard: Keyboard.Area

    width: 390
    height: Math.max(minimumWidth, Math.min(844, Screen.desktopAvailableHeight))
    minimumWidth: 360
    minimumHeight: 360
    visible: true
    title: Texts.get("app_name")
    color: Theme.background

    Repeater {
        model: root.screens

        // Every screen ends above the on-screen keyboard, which keeps its inputs in sight.
        UIPopupTween {
            anchors.fill: parent
            anchors.bottomMargin: root.keyboard.height > 0 ? Math.max(0, root.height - root.keyboard.y) : 0
        }
    }

    // The log opens with F12, or with a long press on the top edge.
    Shortcut {
        sequence: "F12"
        enabled: root.logViewer !== null
        onActivated: root.logViewer.Open()
    }
    MouseArea {
        z: 1000
        width: parent.width
        height: Theme.gap
        enabled: root.logViewer !== null
        onPressAndHold: root.logViewer.Open()
    }
}
