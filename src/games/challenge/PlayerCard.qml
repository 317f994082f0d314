import QtQuick
import QtQuick.Layouts
import Tovrik.Games
import Tovrik.Ui

// One player's half of a result.
Card {
    id: root

    required property var side
    property alias name: nameLabel.text
    property bool answered: true
    property bool showsBalance
    property bool winner

    padding: 1.5 * Theme.gap
    spacing: Theme.tight
    border.width: winner ? Theme.line : 0
    border.color: Theme.honey
    Layout.preferredWidth: Theme.touch
    Layout.fillHeight: true

    Avatar {
        url: root.side.avatarUrl
        size: 56
        Layout.alignment: Qt.AlignHCenter

        Picture {
            x: parent.width - Theme.margin
            y: -Theme.gap
            visible: root.winner
            name: "crown"
            size: 28
            rotation: 25
        }
    }
    Label {
        id: nameLabel
        objectName: "Username"
        centered: true
        oneLine: true
        font.weight: Font.Bold
        Layout.fillWidth: true
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter

        AnswerMark {
            visible: root.answered
            correct: root.side.correct
        }
        Heading {
            objectName: "TimeText"
            text: !root.answered ? Texts.get("challenges_results_playing")
                                 : root.side.correct ? root.side.time : Texts.get("answer_mark_incorrect")
        }
    }
    Amount {
        objectName: "AwardText"
        visible: root.showsBalance
        text: root.side.balance
        color: root.winner ? Theme.honey : Theme.quiet
        Layout.alignment: Qt.AlignHCenter
    }
}
