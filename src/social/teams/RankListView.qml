pragma ComponentBehavior: Bound
import QtQuick
import Tovrik.Teams
import Tovrik.Ui

PageView {
    id: root

    required property RankList page

    objectName: "RankList"
    title: Texts.get("team_rank_overall_title")
    onBack: page.Close()

    RowList {
        id: list
        objectName: "Ranks"
        rows: root.page.List
        emptyText: Texts.get("team_rank_empty")

        delegate: RankListItem { width: list.rowWidth }
    }
}
