pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: root

    property int size: 40
    // Degrees per second.
    property real rotationSpeed: 300
    // A wait shorter than this shows nothing, so that a quick one neither flashes the spinner nor draws its frames.
    property int delay: 0

    implicitWidth: size
    implicitHeight: size
    // Each wait starts over.
    onVisibleChanged: if (!visible) wait.over = false

    Timer {
        id: wait

        property bool over: false

        interval: root.delay
        running: root.visible && root.delay > 0
        onTriggered: over = true
    }
    Item {
        id: dots

        objectName: "SpinnerDots"
        anchors.fill: parent
        visible: root.delay <= 0 || wait.over

        Repeater {
            model: 8

            Rectangle {
                required property int index

                width: root.size / 5
                height: width
                radius: width / 2
                x: (root.size - width) / 2 * (1 + Math.cos(index * Math.PI / 4))
                y: (root.size - width) / 2 * (1 + Math.sin(index * Math.PI / 4))
                color: Theme.honey
                opacity: (index + 1) / 8
            }
        }
    }

    NumberAnimation on rotation {
        running: root.visible && dots.visible
        from: 0
        to: 360
        duration: 360000 / root.rotationSpeed
        loops: Animation.Infinite
    }
}
