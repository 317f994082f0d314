import QtQuick

// One of our drawings, by its name in assets/images. Size it with `size`, or stretch it in a layout.
Item {
    id: root

    property string name
    property real size: Theme.illustration

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: root.name ? "qrc:/images/" + root.name + ".svg" : ""
        sourceSize.height: root.size
        fillMode: Image.PreserveAspectFit
    }
}
