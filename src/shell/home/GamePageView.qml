import QtQuick
import Tovrik.Home
import Tovrik.Ui

ScrollColumn {
    id: root

    required property GamePage page

    objectName: "GamePage"
    spacing: 1.5 * Theme.gap

    GameTile {
        objectName: "QuizTile"
        shown: root.page.Quiz
        picture: "quiz"
        accent: Theme.honey
        text: Texts.get("home_quiz_title")
        subtitle: root.page.QuizTimer
        noDataText: Texts.get("home_quiz_no_data")
        onClicked: root.page.TriviaQuiz_OnClick()
    }
    GameTile {
        objectName: "SuperChallengeTile"
        shown: root.page.SuperChallenge
        picture: "bird"
        accent: Theme.sky
        text: Texts.get("home_super_ch_title")
        subtitle: root.page.SuperChallengeTimer
        noDataText: Texts.get("home_super_ch_no_data")
        onClicked: root.page.SuperChallenge_OnClick()
    }
    GameTile {
        objectName: "ChallengeTile"
        shown: root.page.Challenge
        picture: "challenge"
        accent: Theme.purple
        text: Texts.get("home_challenge_title")
        subtitle: Texts.get("home_challenge_subtitle")
        playText: Texts.get("home_tile_play")
        noDataText: Texts.get("home_challenge_no_data")
        onClicked: root.page.Challenge_OnClick()
    }
    MenuRow {
        objectName: "OpenQuizRank"
        picture: "trophy"
        text: Texts.get("home_quiz_rankings")
        onClicked: root.page.Rankings_OnClick()
    }
}
