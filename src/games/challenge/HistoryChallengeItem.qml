import QtQuick
import Tovrik.Ui

PersonRow {
    id: root

    required property var row
    readonly property int outcome: ({ Win: 0, Lose: 1, Tie: 2 })[row.outcome]
    readonly property color tint: [Theme.right, Theme.wrong, Theme.quiet][outcome]

    objectName: row.name
    place: row.order
    placeColor: ({ green: Theme.right, yellow: Theme.honey, blue: Theme.sky })[row.design] ?? Theme.purple
    name: row.opponent.present ? row.opponent.username : Texts.get("challenges_history_no_opponent")
    avatarUrl: row.opponent.avatarUrl
    detail: Texts.get("challenges_results_" + row.outcome.toLowerCase() + "_title")

    Amount {
        objectName: "Tokens"
        text: root.row.mine.balance
        color: root.tint
    }
    Icon {
        objectName: root.row.outcome + "Icon"
        text: [Icons.trophy, Icons.cross, Icons.swap][root.outcome]
        color: root.tint
    }
}
