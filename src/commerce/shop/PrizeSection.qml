pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Payouts
import Tovrik.Shop
import Tovrik.Ui

// The vouchers and the cheques, one tab at a time.
ShopSection {
    id: root

    required property ShopPage page
    readonly property bool hasCheques: page.BankCheques.Count + page.PostCheques.Count > 0
    readonly property bool showsVouchers: page.ActiveTab === ShopPage.Vouchers
    readonly property RowModel shown: showsVouchers ? page.Vouchers : page.ActiveTab === ShopPage.Bank ? page.BankCheques : page.PostCheques
    readonly property bool hasOffers: hasCheques || page.Vouchers.Count > 0

    objectName: "ChequesVouchersHolder"
    name: "prizes"
    visible: hasOffers

    Tabs {
        objectName: "ChequesVouchersTabs"
        visible: root.hasCheques

        Tab {
            objectName: "TabVouchers"
            visible: root.page.Vouchers.Count > 0
            text: Texts.get("shop_tab_vouchers")
            active: root.showsVouchers
            onClicked: root.page.ActiveTab = ShopPage.Vouchers
        }
        Tab {
            objectName: "TabBank"
            text: Texts.get("shop_tab_bank")
            active: root.page.ActiveTab === ShopPage.Bank
            onClicked: root.page.ActiveTab = ShopPage.Bank
        }
        Tab {
            objectName: "TabPost"
            text: Texts.get("shop_tab_post")
            active: root.page.ActiveTab === ShopPage.Post
            onClicked: root.page.ActiveTab = ShopPage.Post
        }
    }
    RepeaterColumn {
        model: root.shown

        delegate: PrizeButton {
            objectName: row.tile
            onClicked: root.showsVouchers ? root.page.BuyVouchersPackage(index) : root.page.BuyChequesPackage(index)
        }
    }
    EmptyState {
        visible: root.shown.Count === 0
        size: Theme.rowHeight
        text: Texts.get("shop_no_cheques")
    }
    Chip {
        objectName: "ChequesTimer"
        visible: !root.showsVouchers && text !== ""
        glyph: Icons.clock
        text: root.page.ChequesTimerText
        color: Theme.orange
        Layout.alignment: Qt.AlignHCenter
    }
}
