import QtQuick
import QtQuick.Layouts
import Tovrik.Challenge
import Tovrik.Games
import Tovrik.Ui

PageView {
    id: root

    required property Results page
    readonly property string outcome: page.Outcome
    readonly property string textKey: "challenges_results_" + outcome.toLowerCase()

    objectName: "ChallengeResults"
    hasHeader: false

    ScrollColumn {
        objectName: root.outcome
        spacing: 1.5 * Theme.gap

        Mascot {
            pictures: ["bear-happy", "bear-sad", "bear", "bear-question"]
            pose: ({ Win: 0, Lose: 1, Tie: 2, Pending: 3 })[root.outcome]

            Picture {
                anchors.fill: parent
                z: -1
                visible: root.outcome === "Win"
                name: "confetti"
                size: 256
            }
        }
        Title {
            text: Texts.get(root.textKey + "_title")
            centered: true
            color: root.outcome === "Win" ? Theme.honey : Theme.text
            Layout.fillWidth: true
        }
        Label {
            text: Texts.get(root.textKey + "_text")
            centered: true
            color: Theme.quiet
            Layout.fillWidth: true
            Layout.topMargin: -Theme.gap
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            PlayerCard {
                objectName: "Mine"
                side: root.page.Mine
                name: Texts.get("challenges_results_me")
                showsBalance: root.page.ShowsBalances
                winner: root.outcome === "Win"
            }
            PlayerCard {
                objectName: "Opponent"
                visible: side.present
                side: root.page.Opponent
                name: side.username
                answered: root.outcome !== "Pending" || side.correct
                showsBalance: root.page.ShowsBalances
                winner: root.outcome === "Lose"
            }
        }
        Card {
            color: Theme.well
            padding: 1.5 * Theme.gap

            RichLabel {
                objectName: "Question"
                markup: root.page.QuestionText
                centered: true
                color: Theme.quiet
                Layout.fillWidth: true
            }
        }
        PrimaryButton {
            objectName: "Close"
            text: Texts.get("challenges_results_close")
            onClicked: root.page.Close()
        }
    }
}
