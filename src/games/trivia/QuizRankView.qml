import QtQuick
import QtQuick.Layouts
import Tovrik.Trivia
import Tovrik.Ui

PageView {
    id: root

    required property QuizRank page
    readonly property QuizRankTab tab: page.IsWeek ? page.Week : page.AllTime

    objectName: "QuizRank"
    title: Texts.get("home_quiz_rankings")
    onBack: page.Close()

    Tabs {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        Tab {
            objectName: "ThisWeekToggle"
            text: Texts.get("quiz_rank_week")
            active: root.page.IsWeek
            interactable: root.page.HasWeek
            onClicked: root.page.Tab_OnClick(true)
        }
        Tab {
            objectName: "AllTimeToggle"
            text: Texts.get("quiz_rank_all_time")
            active: !root.page.IsWeek
            onClicked: root.page.Tab_OnClick(false)
        }
    }
    Podium {
        places: root.tab.TopPlaces
        Layout.fillWidth: true
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: Theme.gap
    }
    PlayerList {
        objectName: "List"
        rows: root.tab.List
        // The tabs hand the list another model, and rows kept for reuse could still show the other tab's places.
        reuseItems: false
        Layout.topMargin: root.tab.TopPlaces.Count > 0 ? 0 : Theme.gap
    }
    PersonRow {
        objectName: "MyRank"
        visible: root.tab.MyRank
        mine: true
        hasAvatar: false
        place: root.tab.MyRankText
        name: Texts.get("quiz_rank_mine")
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap

        Amount {
            currency: "diamond"
            text: root.tab.MyAwardText
        }
    }
}
