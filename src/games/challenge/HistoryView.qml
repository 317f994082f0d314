pragma ComponentBehavior: Bound
import QtQuick
import Tovrik.Challenge
import Tovrik.Ui

PageView {
    id: root

    required property History page

    objectName: "History"
    title: Texts.get("challenges_history_title")
    onBack: page.Close()

    RowList {
        id: list
        objectName: "List"
        rows: root.page.List
        emptyText: Texts.get("challenges_history_empty")

        delegate: HistoryChallengeItem { width: list.rowWidth }
    }
}
