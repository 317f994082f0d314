import QtQuick
import QtQuick.Layouts
import Tovrik.Challenge
import Tovrik.Games
import Tovrik.Ui

PageView {
    id: root

    required property Question page
    readonly property int stage: page.Shown
    readonly property bool loading: stage === Question.Loading

    objectName: "ChallengeQuestion"
    hasHeader: false
    onStageChanged: if (stage === Question.Turning) turn.start()

    ScrollColumn {
        spacing: 1.5 * Theme.gap

        StopwatchBar {
            timer: root.page.Timer
            canLeave: root.page.CanLeave
            onLeave: root.page.Close()

            RowLayout {
                Heading {
                    text: swapper.visible ? "" : Texts.get("home_challenge_subtitle")
                    Layout.fillWidth: true
                }
                SecondaryButton {
                    id: swapper
                    objectName: "SwapperBtn"
                    visible: root.page.SwapperBtn
                    interactable: root.stage === Question.Playing && !root.page.HasSwapped
                    compact: true
                    currency: "swapper"
                    text: Texts.get("challenges_question_swap")
                    onClicked: root.page.ReplaceQuestion_OnClick()
                }
            }
        }
        QuestionCard {
            id: card
            visible: !root.loading
            text: root.page.QuestionText
            imageUrl: root.page.Image.Url
            transform: Scale {
                id: flip
                origin.x: card.width / 2
            }
        }
        Bear {
            visible: root.page.Image.Url === ""
            bear: root.page.Bear
        }
        AnswerGrid {
            objectName: "Answers"
            visible: !root.loading
            opacity: root.stage === Question.Swapping || root.stage === Question.Turning ? 0.4 : 1
            numbered: true
            answers: root.page.Answers
            onChosen: index => root.page.OnAnswerClick(index)
        }
    }

    // The card turns away slowly and is back at once, because the new question's time is running by then.
    NumberAnimation {
        id: turn
        target: flip
        property: "xScale"
        to: 0
        duration: Theme.slow
        easing.type: Easing.InBack
        onFinished: {
            flip.xScale = 1;
            root.page.SwapQuestionAnimator();
        }
    }
}
