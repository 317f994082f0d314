pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Auctions
import Tovrik.Home
import Tovrik.Ui

PageView {
    id: root

    required property AuctionInfoPopup page

    objectName: "AuctionInfo"
    title: Texts.get("auction_info_title")
    onBack: page.Close()

    BalanceBar { Layout.bottomMargin: Theme.tight }
    ScrollColumn {
        RepeaterColumn {
            spacing: Theme.margin
            model: root.page.Cards

            delegate: AuctionCard {
                objectName: "Item"
                cards: root.page
                detailed: true
            }
        }
        ColumnLayout {
            objectName: "BidsHolder"
            visible: root.page.BidsHolder
            spacing: Theme.gap
            Layout.fillHeight: false

            Heading {
                text: Texts.get("auction_info_other_bids")
                Layout.fillWidth: true
            }
            Spinner {
                visible: root.page.OtherBids.IsLoading
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                visible: root.page.OtherBids.NoItems
                text: Texts.get("auction_info_no_other_bids")
                color: Theme.quiet
                Layout.fillWidth: true
            }
            RepeaterColumn {
                model: root.page.OtherBids

                delegate: PersonRow {
                    id: bidder

                    required property var row
                    required property int index

                    objectName: row.name
                    name: row.username
                    avatarUrl: row.avatarUrl

                    Amount {
                        objectName: "Amount"
                        visible: text !== ""
                        currency: "diamond"
                        text: bidder.row.amount
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
