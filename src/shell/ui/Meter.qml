import QtQuick
import QtQuick.Layouts

Rectangle {
    id: root

    // From 0 to 1.
    property real value
    property color fill: Theme.honey

    implicitWidth: 160
    implicitHeight: 10
    radius: height / 2
    color: Theme.raised
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        visible: root.value > 0
        width: Math.max(height, root.width * Math.min(1, root.value))
        height: root.height
        radius: root.radius
        color: root.fill
    }
}
