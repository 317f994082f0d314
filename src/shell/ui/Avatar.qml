import QtQuick
import Tovrik.Ui

Rectangle {
    id: root

    property alias url: photo.url
    property int size: 40

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: Theme.raised

    Picture {
        visible: !photo.loaded
        name: "avatar-default"
        size: root.size
    }
    RemoteImage {
        id: photo
        anchors.fill: parent
        radius: root.radius
    }
}
