import QtQuick
import QtQuick.Layouts
import Tovrik.Games
import Tovrik.SuperChallenge
import Tovrik.Ui

Sky {
    id: root

    required property Question page
    readonly property int stage: page.Shown
    readonly property string note: ["read", "read", "wait", "go", "sent", "correct", "incorrect", "time_up"][stage]

    objectName: "SuperQuestion"

    ScrollColumn {
        id: body
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, Theme.maxWidth)
        height: root.height
        spacing: 1.5 * Theme.gap

        StopwatchBar {
            timer: root.page.Timer
            canLeave: root.page.CanLeave
            onLeave: root.page.Close()

            Heading {
                objectName: "Note_" + root.note
                text: Texts.get("super_ch_question_" + root.note)
                color: root.stage === Question.Answerable ? Theme.honey : Theme.text
                Layout.fillWidth: true
            }
            RichLabel {
                objectName: "ChallengeTimerText"
                markup: root.page.ChallengeTimerText
                color: Theme.quiet
                Layout.fillWidth: true
            }
        }
        QuestionCard {
            visible: root.stage !== Question.Loading
            text: root.page.QuestionText
            imageUrl: root.page.Image.Url
        }
        Bird {
            visible: root.page.Image.Url === ""
            happy: root.stage === Question.Correct
            sad: root.stage >= Question.Incorrect
        }
        // The answers have their room from the start, so that nothing moves under a waiting finger.
        Item {
            implicitHeight: grid.implicitHeight
            Layout.fillWidth: true

            AnswerGrid {
                id: grid
                objectName: "Answers"
                width: parent.width
                visible: root.stage >= Question.Preview
                opacity: root.stage === Question.TimeUp ? 0.5 : 1
                numbered: true
                answers: root.page.Answers
                onChosen: index => root.page.OnAnswerClick(index)
            }
            Card {
                objectName: "ClickPreventQuestionInfo"
                anchors.fill: parent
                visible: !grid.visible
                color: Theme.well

                Label {
                    text: Texts.get("super_ch_question_info")
                    centered: true
                    color: Theme.quiet
                    Layout.fillWidth: true
                }
            }
        }
    }

    MouseArea {
        objectName: "PreventedClickArea"
        parent: body.contentItem
        width: body.width
        height: body.contentHeight
        z: -1
        onPressed: root.page.PreventedClickArea_OnClick()
    }
    TapBlock {
        anchors.fill: parent
        text: root.page.ClickPreventText
        onTapped: root.page.PreventedClickArea_OnClick()
    }
}
