import QtQuick
import QtQuick.Layouts
import Tovrik.Home
import Tovrik.Ui

// All the user's balances, for the top of any page where they are spent.
RowLayout {
    id: root

    readonly property UserDataAutoReload user: UserDataAutoReload {}

    spacing: Theme.gap - 2
    Layout.fillHeight: false
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin

    Balance {
        objectName: "TokensText"
        text: root.user.TokensText
    }
    Balance {
        objectName: "DiamondText"
        currency: "diamond"
        text: root.user.DiamondText
    }
    Balance {
        objectName: "JokersText"
        currency: "joker"
        text: root.user.JokersText
    }
    Balance {
        objectName: "SwappersText"
        visible: root.user.SwappersHolder
        currency: "swapper"
        text: root.user.SwappersText
    }
}
