import QtQuick

// A paw that shows a newcomer where to tap.
Picture {
    id: root

    name: "pointer"
    size: Theme.touch

    SequentialAnimation on scale {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { to: 0.8; duration: Theme.slow; easing.type: Easing.InOutQuad }
        NumberAnimation { to: 1; duration: Theme.slow; easing.type: Easing.InOutQuad }
    }
}
