pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Teams
import Tovrik.Ui

PageView {
    id: root

    required property RankingsPopup page
    readonly property bool season: page.ActiveTab === RankingsPopup.SEASON

    objectName: "RankingsPopup"
    title: Texts.get("team_rank_title")
    spacing: Theme.gap
    onBack: page.Close()

    actions: SecondaryButton {
        objectName: "OpenOverall"
        compact: true
        text: Texts.get("team_rank_overall_btn")
        onClicked: root.page.Overall_OnClick()
    }

    Tabs {
        objectName: "Tabs"
        visible: root.page.HasSeasons
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        Tab {
            objectName: "GameweekToggle"
            text: Texts.get("team_rank_gameweek")
            active: !root.season
            onClicked: root.page.SetTab_Gameweek()
        }
        Tab {
            objectName: "SeasonToggle"
            text: Texts.get("team_rank_season")
            active: root.season
            onClicked: root.page.SetTab_Season()
        }
    }
    DropDown {
        objectName: "DropDownInput"
        visible: count > 0
        caption: root.season ? Texts.get("team_rank_season") : Texts.get("team_rank_gameweek")
        model: root.page.Periods
        currentIndex: root.page.SelectedPeriod
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        onActivated: index => root.page.DropDown_OnChange(index)
    }
    RowList {
        id: list
        objectName: "Ranks"
        rows: root.page.List
        emptyText: Texts.get("team_rank_empty")

        delegate: RankListItem {
            width: list.rowWidth
            season: root.season
        }

        EmptyState {
            objectName: "NoData"
            parent: list
            anchors.centerIn: parent
            width: list.width - 2 * Theme.wide
            visible: text !== ""
            picture: "bear-sleep"
            text: root.page.NoDataText
        }
    }
    RankListItem {
        objectName: "MyRank"
        visible: place !== ""
        row: root.page.MyRank
        season: root.season
        Layout.margins: Theme.margin
        Layout.topMargin: 0
    }
}
