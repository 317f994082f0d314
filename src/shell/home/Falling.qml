import QtQuick

// A level that starts full, waits, and then falls to `target`. It starts over whenever `round` changes.
QtObject {
    id: root

    required property int round
    required property real target
    required property int delay
    required property real perSecond
    property real level: 1

    readonly property SequentialAnimation fall: SequentialAnimation {
        running: true

        PropertyAction { target: root; property: "level"; value: 1 }
        PauseAnimation { duration: root.delay }
        NumberAnimation {
            target: root
            property: "level"
            to: root.target
            duration: Math.max(0, 1 - root.target) / root.perSecond * 1000
        }
    }

    onRoundChanged: fall.restart()
}
