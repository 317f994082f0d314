import QtQuick
import QtQuick.Shapes
import Tovrik.Ui

// A time in a ring that empties.
Rectangle {
    id: root

    property alias text: label.text
    // From 0 to 1.
    property real fill
    property bool urgent: false
    property int size: 56
    readonly property color tint: urgent ? Theme.wrong : Theme.sky

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.background
    border.width: size / 11
    border.color: Theme.raised

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeWidth: root.border.width
            strokeColor: root.tint
            fillColor: Theme.clear
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: root.radius
                centerY: root.radius
                radiusX: root.radius - root.border.width / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, root.fill))
            }
        }
    }
    Heading {
        id: label
        objectName: "TimerText"
        anchors.centerIn: parent
        width: root.size * 0.72
        centered: true
        oneLine: true
        color: root.urgent ? Theme.wrong : Theme.text
        font.pixelSize: root.size * 0.36
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
}
