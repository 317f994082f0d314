import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// A figure in its circle. It takes the height that a page can spare, and hops at every change of pose.
Item {
    id: root

    // The drawing of each pose.
    required property var pictures
    property int pose: 0
    property alias accessory: worn.name
    readonly property real size: Math.min(width, height, 220)

    implicitWidth: 72
    implicitHeight: 72
    Layout.fillWidth: true
    Layout.fillHeight: true
    onPoseChanged: hop.restart()

    Rectangle {
        anchors.centerIn: parent
        width: root.size
        height: width
        radius: width / 2
        color: Theme.card
    }
    Picture {
        id: body
        anchors.centerIn: parent
        name: root.pictures[root.pose]
        size: root.size

        Picture {
            id: worn
            size: root.size
        }
    }
    NumberAnimation {
        id: hop
        target: body
        property: "scale"
        from: 0.8
        to: 1
        duration: Theme.slow
        easing.type: Easing.OutBack
    }
}
