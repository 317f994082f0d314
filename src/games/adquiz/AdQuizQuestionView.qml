import QtQuick
import Tovrik.Adquiz
import Tovrik.Games
import Tovrik.Ui

VideoQuestionPage {
    id: root

    required property AdQuizQuestionFactory page

    objectName: "AdQuizQuestion"
    title: Texts.get("video_quiz_title")
    backGlyph: Icons.close
    question: page
    columns: page.IsGrid ? 2 : 1
    reward: page.ResultPopup.CollectingTokens
    rewardStart: verdict.tokens
    onBack: page.Close()

    timer: CountdownRing {
        visible: text !== ""
        text: root.page.TimerText
        fill: root.page.TimerFill
        urgent: root.page.IsUrgent
    }
    result: VideoResultView {
        id: verdict
        result: root.page.ResultPopup
    }
}
