import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// Covers the question for as long as the tap guard has something to say.
Rectangle {
    id: root

    property alias text: reason.text

    signal tapped

    objectName: "ClickPrevent"
    visible: text !== ""
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        onPressed: root.tapped()
    }
    Card {
        anchors.centerIn: parent
        width: Math.min(root.width, Theme.maxWidth) - 2 * Theme.wide
        padding: Theme.wide
        border.width: Theme.line
        border.color: Theme.wrong

        Picture {
            name: "bird-sad"
            Layout.alignment: Qt.AlignHCenter
        }
        Title {
            text: Texts.get("super_ch_question_prevented_title")
            color: Theme.wrong
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            id: reason
            objectName: "ClickPreventText"
            centered: true
            Layout.fillWidth: true
        }
    }
}
