import QtQuick
import QtQuick.Layouts
import Tovrik.Adquiz
import Tovrik.Games
import Tovrik.Reward
import Tovrik.Ui

// The frame of both question screens: the bear, the question, and `result` in its place once it is settled.
PageView {
    id: root

    required property VideoQuestion question
    property alias reward: counter.reward
    property alias rewardStart: counter.from
    property alias columns: answers.columns
    property alias timer: timerSlot.data
    property alias result: resultSlot.data
    readonly property bool settled: question.HasResult
    property bool showsResult: false

    onSettledChanged: showsResult = false

    actions: RewardCounter {
        id: counter
        stage: root
    }

    // The marked answer stays in sight for a moment.
    Timer {
        running: root.settled
        interval: 1.5 * Theme.slow
        onTriggered: root.showsResult = true
    }
    ScrollColumn {
        spacing: 1.5 * Theme.gap

        Bear { bear: root.question.Bear }
        ColumnLayout {
            objectName: root.columns > 1 ? "GridHolder" : "ListHolder"
            visible: !root.showsResult
            spacing: 1.5 * Theme.gap
            Layout.fillHeight: false

            RowLayout {
                spacing: Theme.gap

                Picture {
                    name: "token"
                    size: Theme.displaySize
                }
                RichLabel {
                    objectName: "CountText"
                    markup: root.question.CountText
                    font.pixelSize: Theme.headingSize
                    Layout.fillWidth: true
                }
                Row { id: timerSlot }
            }
            QuestionCard { text: root.question.QuestionText }
            AnswerGrid {
                id: answers
                answers: root.question.Answers
                Layout.minimumHeight: columns > 1 ? 168 : implicitHeight
                onChosen: index => root.question.OnAnswerClick(index)
            }
        }
        ColumnLayout {
            id: resultSlot
            visible: root.showsResult
            opacity: visible ? 1 : 0
            Layout.fillHeight: false

            Behavior on opacity { NumberAnimation { duration: Theme.fade } }
        }
    }
}
