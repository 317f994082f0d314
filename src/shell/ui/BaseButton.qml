import QtQuick
import QtQuick.Templates as T
import Tovrik.Ui

// What every tappable thing shares: its size, sound, bounce, keyboard focus and accessible name (its `text`).
T.AbstractButton {
    id: root

    // Use this and not `enabled`, which is also off for a whole screen that lies under a dialog.
    property bool interactable: true
    property string sound: "Button"
    property color color: Theme.clear
    property color borderColor: Theme.clear
    property real radius: Theme.radius
    // A wide button grows by as many pixels as a small one, so that it stays inside its margins.
    readonly property real bounce: Math.min(0.1, Theme.gap / Math.max(1, width))

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    enabled: interactable
    opacity: interactable ? 1 : 0.45
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    scale: down ? 1 - bounce : hovered && enabled ? 1 + bounce : 1
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    onClicked: Sounds.play(sound)

    background: Rectangle {
        radius: root.radius
        color: root.color
        border.width: root.visualFocus || root.borderColor.a > 0 ? Theme.line : 0
        border.color: root.visualFocus ? Theme.text : root.borderColor
    }

    Behavior on scale {
        NumberAnimation {
            duration: root.down || root.hovered ? Theme.quick : Theme.fade
            easing.type: Easing.OutBack
        }
    }
}
