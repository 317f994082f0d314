pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: root

    property int size: 40
    // Degrees per second.
    property real rotationSpeed: 300

    implicitWidth: size
    implicitHeight: size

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

    NumberAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 360000 / root.rotationSpeed
        loops: Animation.Infinite
    }
}
