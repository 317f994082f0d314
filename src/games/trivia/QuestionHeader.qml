pragma ComponentBehavior: Bound
import QtQuick
import Tovrik.Games
import Tovrik.Trivia
import Tovrik.Ui

// The way out, the question's number, the players left, the time and a dot for each question.
Item {
    id: root

    required property QuizQuestions page

    height: Theme.rowHeight + Theme.margin

    IconButton {
        id: leave
        objectName: "Close"
        y: 1.5 * Theme.gap
        glyph: Icons.close
        text: Texts.get("quiz_question_leave")
        onClicked: root.page.UiClose()
    }
    Heading {
        id: number
        objectName: "Ordinal"
        anchors.horizontalCenter: parent.horizontalCenter
        y: leave.y
        text: Texts.get("quiz_question_ordinal", { ordinal: root.page.Ordinal, count: root.page.QuestionCount })
    }
    Caption {
        objectName: "ActiveUsers"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: number.bottom
        visible: root.page.ActiveUsers !== ""
        text: Texts.get("quiz_question_players", { count: root.page.ActiveUsers })
    }
    CountdownRing {
        anchors.right: parent.right
        y: Theme.gap
        visible: root.page.Shown === QuizQuestions.Answering
        text: root.page.Timer.Text
        fill: root.page.Timer.Fill
        urgent: root.page.Timer.IsRed
    }
    Row {
        anchors.bottom: parent.bottom
        spacing: Theme.tight

        Repeater {
            model: Math.max(0, root.page.QuestionCount)

            Rectangle {
                required property int index

                objectName: "q_" + (index + 1)
                width: (root.width + Theme.tight) / root.page.QuestionCount - Theme.tight
                height: 6
                radius: height / 2
                color: Theme.sky
                opacity: index < root.page.Ordinal ? 1 : 0.5
            }
        }
    }
}
