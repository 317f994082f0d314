import QtQuick
import Tovrik.Auctions
import Tovrik.Games
import Tovrik.Ui

PageView {
    id: root

    required property AuctionQuestionPopup page

    objectName: "AuctionQuestion"
    title: Texts.get("auction_question_title")
    hasBack: false

    actions: CountdownRing {
        text: root.page.TimerText
        fill: root.page.TimerFill
        urgent: root.page.TimerIsRed
    }

    ScrollColumn {
        Bear { bear: root.page.Bear }
        QuestionCard { text: root.page.QuestionText }
        AnswerGrid {
            objectName: "AnswersHolder"
            answers: root.page.Answers
            onChosen: index => root.page.OnAnswerClick(index)
        }
    }
}
