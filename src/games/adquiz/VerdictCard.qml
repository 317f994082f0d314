import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// Says how the answer was, and what a right one has won.
Card {
    id: root

    property bool correct: true
    property alias text: description.text
    property string award
    readonly property alias tokens: won

    Title {
        id: description
        objectName: "DescriptionText"
        centered: true
        color: root.correct ? Theme.right : Theme.wrong
        Layout.fillWidth: true
    }
    Amount {
        id: won
        objectName: "TokensText"
        visible: root.correct
        text: "+" + root.award
        size: Theme.displaySize
        color: Theme.honey
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: Theme.gap
    }
}
