import QtQuick
import QtQuick.Layouts
import Tovrik.Auctions
import Tovrik.Ui

Card {
    id: root

    required property CardScreen cards
    required property var row
    required property int index
    // On the page of its own, as opposed to in the list.
    property bool detailed: false
    property real photoHeight: 200

    padding: Theme.gap

    AuctionBand { row: root.row }
    AuctionPhoto {
        implicitHeight: root.photoHeight
        url: root.row.photoUrl
        current: root.row.photo
        count: root.row.photos
        onPrevious: root.cards.PrevImage_OnClick(root.index)
        onNext: root.cards.NextImage_OnClick(root.index)

        Chip {
            objectName: root.row.won ? "WictoryIcon" : "MeLeading"
            x: Theme.tight
            y: Theme.tight
            visible: root.row.won || root.row.leading
            glyph: root.row.won ? Icons.trophy : Icons.check
            text: root.row.won ? Texts.get("auction_item_won") : Texts.get("auction_item_leading")
            color: Theme.card
            textColor: root.row.won ? Theme.honey : Theme.right
        }
    }
    ColumnLayout {
        spacing: 0
        Layout.leftMargin: Theme.gap
        Layout.rightMargin: Theme.gap

        Heading {
            objectName: "Name"
            text: root.row.name
            oneLine: !root.detailed
            Layout.fillWidth: true
        }
        Caption {
            objectName: "Description"
            visible: text !== ""
            text: root.row.description
            font.pixelSize: root.detailed ? Theme.bodySize : Theme.captionSize
            Layout.fillWidth: true
        }
    }
    AuctionPrice { row: root.row }
    RowLayout {
        spacing: Theme.gap

        IconButton {
            objectName: "Info"
            glyph: Icons.info
            color: Theme.raised
            text: Texts.get("auction_item_rules")
            onClicked: root.cards.Info_OnClick(root.index)
        }
        SecondaryButton {
            objectName: "View"
            visible: !root.detailed
            compact: true
            text: Texts.get("auction_item_view")
            Layout.fillWidth: root.row.action === ""
            onClicked: root.cards.View_OnClick(root.index)
        }
        PrimaryButton {
            objectName: "Bid"
            visible: root.row.action === "bid"
            compact: true
            text: Texts.get("auction_item_bid")
            Layout.fillWidth: true
            onClicked: root.cards.Bid_OnClick(root.index)
        }
        PrimaryButton {
            objectName: "Claim"
            visible: root.row.action === "claim"
            compact: true
            text: Texts.get("auction_item_claim")
            Layout.fillWidth: true
            onClicked: root.cards.CreateRequest_OnClick(root.index)
        }
        SecondaryButton {
            objectName: "CloseActions"
            visible: root.detailed && root.row.action === ""
            compact: true
            text: Texts.get("base_btn_quit")
            Layout.fillWidth: true
            onClicked: root.cards.Close()
        }
    }
}
