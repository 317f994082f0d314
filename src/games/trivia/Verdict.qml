import QtQuick
import QtQuick.Layouts
import Tovrik.Trivia
import Tovrik.Ui

// The page after a reveal: right, or wrong with the ways to go on.
ColumnLayout {
    id: root

    required property QuizQuestions page
    readonly property bool incorrect: page.Shown === QuizQuestions.Incorrect
    readonly property bool saved: page.Next === QuizQuestions.JokerInfo

    objectName: incorrect ? "IncorrectGo" : "CorrectGo"
    spacing: 1.5 * Theme.gap

    Title {
        text: root.incorrect ? Texts.get("quiz_question_incorrect_title") : Texts.get("quiz_question_correct_title")
        centered: true
        color: root.incorrect ? Theme.wrong : Theme.right
        font.pixelSize: Theme.displaySize
        Layout.fillWidth: true
    }
    Label {
        objectName: "IncorrectText"
        text: root.incorrect ? root.page.IncorrectText : Texts.get("quiz_question_correct_subtitle")
        centered: true
        color: Theme.quiet
        Layout.fillWidth: true
    }
    Item { Layout.fillHeight: true }
    Card {
        objectName: "JokerGo"
        visible: root.incorrect && root.page.JokerOffered

        Note {
            picture: "joker"
            text: Texts.get("quiz_question_joker_offer")
        }
        PrimaryButton {
            objectName: "Joker"
            text: Texts.get("quiz_question_joker_btn")
            onClicked: root.page.Joker_OnClick()
        }
    }
    Card {
        objectName: "JokerGoInfo"
        visible: root.saved

        Note {
            picture: "joker"
            text: Texts.get("quiz_question_joker_used")
        }
    }
    Card {
        objectName: "FollowInfoGo"
        visible: root.page.Next === QuizQuestions.FollowInfo

        Note {
            picture: "bear-play"
            text: Texts.get("quiz_question_follow_info")
        }
    }
    Card {
        objectName: "EndInfoGo"
        visible: root.page.Next === QuizQuestions.EndInfo

        Note {
            picture: "trophy"
            text: Texts.get("quiz_question_end_info")
        }
    }
    SecondaryButton {
        objectName: "FollowBtnGo"
        visible: root.incorrect && root.page.Next === QuizQuestions.FollowButton
        glyph: Icons.eye
        text: Texts.get("quiz_question_follow_btn")
        onClicked: root.page.Follow_OnClick()
    }
}
