pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Auctions
import Tovrik.Home
import Tovrik.Ui

DialogView {
    id: root

    required property BidPopup page
    readonly property UserDataAutoReload user: UserDataAutoReload {}

    objectName: "BidPopup"
    title: Texts.get("auction_bid_title")
    titleColor: page.LowestUnique ? Theme.sky : Theme.orange
    hasClose: true
    onClose: page.Close()

    Heading {
        text: root.page.Name
        centered: true
        Layout.fillWidth: true
    }
    Card {
        objectName: "Header"
        visible: !root.page.LowestUnique
        color: Theme.well
        padding: 1.5 * Theme.gap
        spacing: 0

        Caption {
            text: Texts.get("auction_bid_current")
            Layout.alignment: Qt.AlignHCenter
        }
        Amount {
            objectName: "CurrentBid"
            currency: "diamond"
            text: root.page.CurrentBid
            size: Theme.titleSize
            Layout.alignment: Qt.AlignHCenter
        }
    }
    Label {
        text: root.page.LowestUnique ? Texts.get("auction_bid_lu_text") : root.page.Offers.length > 0 ? Texts.get("auction_bid_text") : Texts.get("auction_no_bid_popup_text")
        centered: true
        color: Theme.quiet
        Layout.fillWidth: true
    }
    RepeaterColumn {
        objectName: "StandardHolder"
        model: root.page.Offers

        delegate: PrimaryButton {
            required property var modelData
            required property int index

            objectName: "bid_" + modelData.value
            interactable: root.page.OffersReady
            currency: "diamond"
            text: modelData.text
            onClicked: root.page.Bid(modelData.value)
        }
    }
    ColumnLayout {
        objectName: "LowestUniqueHolder"
        visible: root.page.LowestUnique
        spacing: Theme.gap

        TextField {
            objectName: "LowestUniqueInputBid"
            caption: Texts.get("auction_bid_lu_input")
            text: root.page.LowestUniqueInputBid
            inputMethodHints: Qt.ImhDigitsOnly
            onTextEdited: root.page.LowestUniqueInputBid = text
            onAccepted: root.page.BidLowestUnique_OnClick()
        }
        PrimaryButton {
            objectName: "BidLowestUnique"
            text: Texts.get("auction_bid_lu_btn")
            onClicked: root.page.BidLowestUnique_OnClick()
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter

        Caption { text: Texts.get("auction_bid_balance") }
        Amount {
            currency: "diamond"
            text: root.user.DiamondText
        }
    }
}
