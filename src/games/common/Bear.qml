import QtQuick
import QtQuick.Layouts
import Tovrik.Games
import Tovrik.Ui

// The mascot in its circle. It takes the height that a page can spare, and hops at every change of pose.
Item {
    id: root

    required property BearCircle bear
    readonly property int pose: bear.State
    readonly property real size: Math.min(width, height, 220)

    objectName: "Bear"
    implicitWidth: 72
    implicitHeight: 72
    opacity: pose === BearCircle.Hidden ? 0 : 1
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
        name: ["bear-question", "bear-question", "bear-sad", "bear-happy"][root.pose]
        size: root.size

        Picture {
            visible: root.bear.BearTie
            name: "bear-tie"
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
