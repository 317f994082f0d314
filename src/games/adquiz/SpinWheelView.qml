pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tovrik.Adquiz
import Tovrik.Ui

// The wheel in a rim of lights, as large as fits.
Item {
    id: root

    required property SpinWheel wheel
    // The slice under the pointer lights up.
    property bool stopped: false
    readonly property real size: Math.min(width, height - Theme.wide)
    readonly property real rim: size * 0.055
    readonly property real sweep: 360 / Math.max(1, wheel.Slices.Count)
    readonly property int underPointer: wheel.UnderPointer

    objectName: "Wheel"
    onUnderPointerChanged: flick.restart()

    Rectangle {
        id: disc
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.wide / 2
        width: root.size
        height: width
        radius: width / 2
        color: Theme.orange

        Item {
            id: face

            readonly property real radius: width / 2

            anchors.fill: parent
            anchors.margins: root.rim
            rotation: root.wheel.Angle
            layer.enabled: true
            layer.smooth: true
            layer.samples: 4

            Repeater {
                model: root.wheel.Slices

                Shape {
                    id: slice

                    required property int index
                    required property var row
                    readonly property bool won: root.stopped && root.underPointer === index

                    objectName: won ? "WinningSlice" : "Slice"
                    anchors.fill: parent
                    rotation: index * root.sweep

                    ShapePath {
                        startX: face.radius
                        startY: face.radius
                        strokeWidth: Theme.line
                        strokeColor: Theme.background
                        fillColor: slice.won ? Theme.right : slice.index % 2 === 0 ? Theme.purple : Theme.text

                        PathAngleArc {
                            moveToStart: false
                            centerX: face.radius
                            centerY: face.radius
                            radiusX: face.radius
                            radiusY: face.radius
                            startAngle: -90 - root.sweep / 2
                            sweepAngle: root.sweep
                        }
                        PathLine { x: face.radius; y: face.radius }
                    }
                    Heading {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: face.radius * 0.13
                        width: face.radius * Math.min(0.6, root.sweep / 78)
                        height: face.radius * 0.2
                        oneLine: true
                        centered: true
                        text: slice.row.text
                        color: Theme.ink
                        font.pixelSize: Math.max(Theme.captionSize, face.radius * 0.15)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 6
                    }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: face.radius * 0.36
                        name: "token"
                        size: face.radius * Math.min(0.22, root.sweep / 160)
                    }
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: root.rim - Theme.line
            radius: width / 2
            color: Theme.clear
            border.width: 2 * Theme.line
            border.color: Theme.background
        }
        Repeater {
            model: 24

            Rectangle {
                required property int index
                readonly property real orbit: (root.size - root.rim + Theme.line) / 2

                x: (root.size - width) / 2 + orbit * Math.sin(index * Math.PI / 12)
                y: (root.size - width) / 2 - orbit * Math.cos(index * Math.PI / 12)
                width: root.rim * 0.5
                height: width
                radius: width / 2
                color: Theme.text
                opacity: root.stopped || (index + root.underPointer) % 2 === 0 ? 1 : 0.4
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: root.size * 0.24
            height: width
            radius: width / 2
            color: Theme.background
            border.width: 2 * Theme.line
            border.color: Theme.orange

            Picture {
                anchors.centerIn: parent
                name: "joker"
                size: parent.width * 0.62
            }
        }
        Picture {
            id: pointer
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1.9 * root.rim - height
            name: "wheel-pointer"
            size: root.size * 0.16
        }
    }
    NumberAnimation {
        id: flick
        target: pointer
        property: "rotation"
        from: -24
        to: 0
        duration: Theme.fade
        easing.type: Easing.OutBack
    }
}
