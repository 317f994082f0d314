import QtQuick
import QtQuick.Layouts
import Tovrik.Adquiz
import Tovrik.Ui

ColumnLayout {
    id: root

    required property VideoResultPopup result
    readonly property alias tokens: card.tokens
    readonly property bool resting: result.IncorrectTimerText !== ""

    objectName: "VideoResultPopup"
    spacing: 1.5 * Theme.gap

    VerdictCard {
        id: card
        correct: root.result.IsCorrect
        text: root.result.DescriptionText
        award: root.result.AwardText

        RichLabel {
            objectName: "IncorrectAnswersText"
            visible: markup !== ""
            markup: root.result.IncorrectAnswersText
            centered: true
            color: Theme.quiet
            font.family: Theme.iconFamily
            font.pixelSize: Theme.titleSize
            Layout.fillWidth: true
            Accessible.name: root.result.IncorrectCountText
        }
        Caption {
            visible: text !== ""
            text: root.result.IncorrectCountText
            centered: true
            Layout.fillWidth: true
        }
        RichLabel {
            objectName: "RetryAward"
            visible: root.result.CanRetry
            markup: Texts.get("video_result_popup_retry_text", { count: root.result.AwardText })
            centered: true
            Layout.fillWidth: true
        }
        Label {
            visible: root.resting || root.result.OffersSurvey
            text: root.resting ? Texts.get("video_result_popup_limit_text") : Texts.get("video_result_popup_survey_text")
            centered: true
            Layout.fillWidth: true
        }
        Title {
            objectName: "IncorrectTimerText"
            visible: root.resting
            text: root.result.IncorrectTimerText
            centered: true
            color: Theme.honey
            font.pixelSize: Theme.displaySize
            Layout.fillWidth: true
        }
    }
    PrimaryButton {
        objectName: "RetryQuestion"
        visible: root.result.CanRetry
        glyph: Icons.replay
        text: Texts.get("video_result_popup_retry_btn")
        onClicked: root.result.Retry_OnClick()
    }
    PrimaryButton {
        objectName: "SurveyStartButton"
        visible: root.result.OffersSurvey
        glyph: Icons.edit
        text: Texts.get("video_result_popup_survey_btn")
        onClicked: root.result.Survey_OnClick()
    }
    PrimaryButton {
        objectName: "NextVideoButton"
        visible: !root.resting && !root.result.OffersSurvey
        color: root.result.CanRetry ? Theme.raised : Theme.honey
        textColor: root.result.CanRetry ? Theme.text : Theme.ink
        glyph: Icons.play
        text: Texts.get("video_result_popup_next_btn")
        onClicked: root.result.PlayNext_OnClick()
    }
}
