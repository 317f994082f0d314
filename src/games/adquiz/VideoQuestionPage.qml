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
    // Runs to 1 while the marked answer is left in sight.
    property real lingered: 0
    readonly property bool showsResult: settled && lingered === 1

    onSettledChanged: if (!settled) lingered = 0

    actions: RewardCounter {
        id: counter
        stage: root
    }

    NumberAnimation on lingered {
        running: root.settled
        from: 0
        to: 1
        duration: 1.5 * Theme.slow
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
