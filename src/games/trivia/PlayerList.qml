pragma ComponentBehavior: Bound
import QtQuick
import Tovrik.Ui

// Winners or places, each with its diamonds.
RowList {
    id: root

    delegate: PersonRow {
        id: player

        required property var row
        required property int index

        objectName: "Player_" + index
        width: root.rowWidth
        place: row.place ?? ""
        name: row.name
        avatarUrl: row.avatarUrl
        mine: row.mine

        Amount {
            currency: "diamond"
            text: player.row.award
        }
    }
}
