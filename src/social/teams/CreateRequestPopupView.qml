pragma ComponentBehavior: Bound
import QtQuick
import Tovrik.Social
import Tovrik.Teams
import Tovrik.Ui

PageView {
    id: root

    required property CreateRequestPopup page

    objectName: "CreateRequestPopup"
    title: Texts.get("team_search_title")
    onBack: page.Close()

    SearchBar {
        caption: Texts.get("team_create_name")
        text: root.page.SearchInput
        onEdited: root.page.SearchInput = text
        onSearch: root.page.Search()
    }
    RowList {
        id: list
        objectName: "Teams"
        rows: root.page.List
        emptyPicture: "bear-question"
        emptyText: Texts.get("team_search_no_results")

        delegate: TeamChoiceRow {
            id: team
            width: list.rowWidth

            SecondaryButton {
                objectName: "Select"
                compact: true
                text: Texts.get("team_search_join_btn")
                onClicked: root.page.OnTeamSelect(team.index)
            }
        }
    }
}
