import QtQuick
import Tovrik.Ui

Window {
    id: root

    required property ScreenStack screens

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
}
