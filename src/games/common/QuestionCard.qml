import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// A question's text, under its picture if it has one.
Card {
    id: root

    property alias text: label.text
    property alias imageUrl: picture.url

    padding: picture.visible ? 1.5 * Theme.gap : Theme.margin
    Layout.fillHeight: picture.visible

    RemoteImage {
        id: picture
        objectName: "QuestionImage"
        visible: url !== ""
        fit: true
        radius: Theme.gap
        implicitHeight: 104
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    Heading {
        id: label
        objectName: "QuestionText"
        centered: true
        Layout.fillWidth: true
        Layout.minimumHeight: picture.visible ? 0 : Theme.touch
    }
}
