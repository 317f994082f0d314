import QtQuick
import Tovrik.App
import Tovrik.Ui

Window {
    id: root

    required property ScreenStack screens
    // Null in PRODUCTION.
    required property LogViewer logViewer

    width: 390
    height: Math.max(minimumWidth, Math.min(844, Screen.desktopAvailableHeight))
    minimumWidth: 360
    minimumHeight: 360
    visible: true
    title: Texts.get("app_name")
    color: Theme.background

    Repeater {
        model: root.screens

        UIPopupTween { anchors.fill: parent }
    }

    // The log opens with F12, or with a long press on the top edge.
    Shortcut {
        sequence: "F12"
        enabled: root.logViewer !== null
        onActivated: root.logViewer.Open()
    }
    MouseArea {
        z: Number.MAX_VALUE
        width: parent.width
        height: Theme.gap
        enabled: root.logViewer !== null
        onPressAndHold: root.logViewer.Open()
    }
}
