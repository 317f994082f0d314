import QtQuick
import Tovrik.Ui

// One icon of a reward: it bursts away from its start, slows down, and then shrinks into the counter.
Picture {
    id: root

    required property int duration
    property point start
    property point end
    readonly property point spread: Qt.point((Math.random() - 0.5) * 220, (Math.random() - 0.5) * 160)
    // Each runs from 0 to 1, one after the other.
    property real burst: 0
    property real flight: 0

    function fly(from: point, to: point) {
        start = from;
        end = to;
        motion.start();
    }

    objectName: "RewardIcon"
    x: (start.x + spread.x * burst) * (1 - flight) + end.x * flight - width / 2
    y: (start.y + spread.y * burst) * (1 - flight) + end.y * flight - height / 2
    scale: burst - flight / 2

    SequentialAnimation {
        id: motion

        NumberAnimation { target: root; property: "burst"; to: 1; duration: root.duration / 2; easing.type: Easing.OutExpo }
        NumberAnimation { target: root; property: "flight"; to: 1; duration: root.duration / 2; easing.type: Easing.InQuad }
    }
}
