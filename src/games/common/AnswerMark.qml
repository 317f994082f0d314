import QtQuick
import Tovrik.Ui

// Whether a player's answer was right.
Rectangle {
    id: root

    required property bool correct

    objectName: correct ? "Correct" : "Incorrect"
    implicitWidth: Theme.wide
    implicitHeight: Theme.wide
    radius: width / 2
    color: correct ? Theme.right : Theme.wrong
    Accessible.role: Accessible.Indicator
    Accessible.name: Texts.get(correct ? "answer_mark_correct" : "answer_mark_incorrect")

    Icon {
        anchors.centerIn: parent
        text: root.correct ? Icons.check : Icons.close
        size: Theme.captionSize + 1
        color: Theme.ink
    }
}
