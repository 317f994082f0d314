import QtQuick
import QtQuick.Layouts
import Tovrik.Shop
import Tovrik.Ui

ScrollColumn {
    id: root

    required property ShopPage page
    readonly property bool hasDiamonds: page.Diamonds.Count > 0
    readonly property bool hasJokers: page.JokerProducts.Count + page.Jokers.Count > 0
    readonly property bool hasSwappers: page.SwappersForJokers.Count + page.SwappersForTokens.Count > 0
    readonly property bool empty: !(prizes.hasOffers || hasDiamonds || hasJokers || hasSwappers)

    objectName: "ShopPage"
    spacing: Theme.wide

    PrizeSection {
        id: prizes
        page: root.page
    }
    ShopSection {
        objectName: "DiamondsHolder"
        name: "diamonds"
        visible: root.hasDiamonds

        PackageGrid {
            rows: root.page.Diamonds
            goods: "diamond"
            currency: "token"
            onBuy: index => root.page.BuyDiamondsPackage(index)
        }
    }
    ShopSection {
        objectName: "JokersHolder"
        name: "jokers"
        visible: root.hasJokers

        PackageGrid {
            objectName: "JokersProductItemsHolder"
            rows: root.page.JokerProducts
            goods: "joker"
            onBuy: index => root.page.BuyJokersProduct(index)
        }
        PackageGrid {
            objectName: "JokersItemsHolder"
            rows: root.page.Jokers
            goods: "joker"
            currency: "token"
            onBuy: index => root.page.BuyJokersPackage(index)
        }
    }
    ShopSection {
        objectName: "SwapperHolder"
        name: "swappers"
        visible: root.hasSwappers

        PackageGrid {
            rows: root.page.SwappersForJokers
            goods: "swapper"
            currency: "joker"
            onBuy: index => root.page.BuySwapperJokerPackage(index)
        }
        PackageGrid {
            rows: root.page.SwappersForTokens
            goods: "swapper"
            currency: "token"
            onBuy: index => root.page.BuySwapperTokenPackage(index)
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Spinner {
            objectName: "Loading"
            anchors.centerIn: parent
            visible: root.empty && root.page.IsLoading
        }
        EmptyState {
            objectName: "NoItems"
            anchors.centerIn: parent
            width: parent.width
            visible: root.empty && !root.page.IsLoading
            text: Texts.get("shop_empty")
        }
    }
}
