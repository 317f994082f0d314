import QtQuick
import Tovrik.Ui

// A team that the user may join.
PersonRow {
    required property var row
    required property int index

    objectName: row.name
    hasAvatar: false
    name: row.teamName
    detail: Texts.get("team_member_count", { count: row.users })
}
