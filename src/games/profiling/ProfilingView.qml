import QtQuick
import QtQuick.Layouts
import Tovrik.Games
import Tovrik.Profiling
import Tovrik.Reward
import Tovrik.Ui

PageView {
    id: root

    required property Profiling page
    readonly property int step: page.State

    objectName: "Profiling"
    title: Texts.get("survey_title")
    backGlyph: Icons.close
    onBack: step === Profiling.InfoModal ? page.CloseInfoModal_OnClick() : page.Close()

    actions: RewardCounter {
        visible: root.step !== Profiling.Results
        reward: root.page.CollectingTokens
        from: award
        stage: root
    }

    Item {
        visible: root.step === Profiling.Waiting
        Layout.fillWidth: true
        Layout.fillHeight: true

        Spinner { anchors.centerIn: parent }
    }
    SurveyNotice {
        objectName: "InfoModal"
        visible: root.step === Profiling.InfoModal
        picture: "survey"
        title: Texts.get("survey_info_title")
        text: Texts.get("survey_info_text")
        amount: Texts.get("survey_info_tokens", { tokens: root.page.InfoModalTokensText })

        Toggle {
            objectName: "StopInfoModalToggle"
            box: true
            text: Texts.get("survey_info_hide")
            on: root.page.StopInfoModalToggle
            onClicked: root.page.StopInfoModalToggle = !on
        }
        PrimaryButton {
            objectName: "StartInfoModal"
            text: Texts.get("survey_info_start")
            onClicked: root.page.StartInfoModal_OnClick()
        }
    }
    ScrollColumn {
        id: question

        readonly property bool shown: root.step === Profiling.Question

        objectName: "Question"
        visible: shown
        spacing: 1.5 * Theme.gap
        onShownChanged: contentY = 0

        Picture {
            visible: root.height >= 700
            name: "survey"
            Layout.alignment: Qt.AlignHCenter
        }
        RowLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: false

            Label {
                text: Texts.get("survey_award")
                color: Theme.quiet
            }
            Amount {
                id: award
                objectName: "AwardText"
                text: root.page.AwardText
                size: Theme.headingSize
                color: Theme.honey
            }
        }
        QuestionCard { text: root.page.QuestionText }
        Caption {
            objectName: "SegmentationInfo"
            visible: root.page.Multiselectable
            text: Texts.get("survey_multiple_hint")
            centered: true
            Layout.fillWidth: true
        }
        AnswerGrid {
            objectName: "AnswersHolder"
            answers: root.page.Answers
            selectedGlyph: Icons.check
            onChosen: index => root.page.OnAnswerClick(index)
        }
        Item { Layout.fillHeight: true }
        TextButton {
            objectName: "ShowStopModal"
            compact: true
            text: Texts.get("survey_stop_btn")
            Layout.fillWidth: true
            onClicked: root.page.ShowStopModal_OnClick()
        }
    }
    PrimaryButton {
        objectName: "SegmentationAction"
        visible: question.shown && root.page.Multiselectable
        interactable: root.page.CanSend
        text: Texts.get("survey_send")
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap
        onClicked: root.page.SendSegmentatioAnswrs_OnClick()
    }
    SurveyNotice {
        objectName: "Stalled"
        visible: root.step === Profiling.Stalled
        picture: "offline"
        title: Texts.get("survey_stalled_title")
        text: Texts.get("survey_stalled_text")

        PrimaryButton {
            objectName: "Retry"
            glyph: Icons.refresh
            text: Texts.get("survey_retry")
            onClicked: root.page.NextQuestion()
        }
    }
    SurveyNotice {
        objectName: "Results"
        visible: root.step === Profiling.Results
        picture: "bear-happy"
        title: Texts.get("survey_results_title")
        text: Texts.get("survey_results_text")
        amount: root.page.TotalEarnedText

        PrimaryButton {
            objectName: "CloseResults"
            text: Texts.get("base_btn_ok")
            onClicked: root.page.Close()
        }
    }
}
