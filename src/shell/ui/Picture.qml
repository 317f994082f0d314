import QtQuick

// One of our drawings, by its name in assets/images. Size it with `size`, or stretch it in a layout.
Item {
    id: root

    property string name
    property real size: Theme.illustration
    // Many drawings wait on hidden pages or for a state that may never come, so each is drawn when first shown.
    property bool _shown: false

    implicitWidth: size
    implicitHeight: size

    onVisibleChanged: if (visible) _shown = true
    Component.onCompleted: if (visible) _shown = true

    Image {
        anchors.fill: parent
        source: root.name && root._shown ? "qrc:/images/" + root.name + ".svg" : ""
        sourceSize.height: root.size
        fillMode: Image.PreserveAspectFit
    }
}
