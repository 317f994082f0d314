import QtQuick
import Tovrik.Ui

PersonRow {
    id: root

    required property var row
    property bool season: false

    objectName: mine ? "MyTeam" : "Rank"
    hasAvatar: false
    place: row.place ?? ""
    medal: row.medal ?? 0
    name: row.teamName ?? ""
    detail: Texts.get("team_member_count", { count: row.users ?? "" })
            + (mine ? " · " + Texts.get("team_rank_mine") : "")
    mine: row.isMine ?? false

    Amount {
        currency: root.season ? "season" : "trophy"
        color: root.season ? Theme.purple : Theme.honey
        text: root.row.points ?? ""
    }
}
