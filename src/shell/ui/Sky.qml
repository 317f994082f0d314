import QtQuick

Rectangle {
    color: Theme.background

    Image {
        anchors.fill: parent
        source: "qrc:/images/sky.svg"
        fillMode: Image.PreserveAspectCrop
    }
}
