import QtQuick
import QtQuick.Layouts
import Tovrik.Adquiz
import Tovrik.Ui

VideoQuestionPage {
    id: root

    required property VideoDemoQuestionFactory page

    objectName: "VideoDemoQuestion"
    title: Texts.get("video_demo_title")
    hasBack: false
    question: page
    reward: page.CollectingTokens
    rewardStart: verdict.tokens

    result: VerdictCard {
        id: verdict
        text: Texts.get("video_result_popup_correct_text")
        award: root.page.Count2Text

        Label {
            text: Texts.get("video_demo_correct_info")
            centered: true
            color: Theme.quiet
            Layout.fillWidth: true
        }
    }
}
