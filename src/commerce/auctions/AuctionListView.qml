pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Auctions
import Tovrik.Ui

ColumnLayout {
    id: root

    required property AuctionList page

    objectName: "AuctionList"
    spacing: 0

    Tabs {
        color: Theme.well
        Layout.margins: Theme.gap
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        Repeater {
            model: ["ACTIVE", "FINISHED", "MY"]

            Tab {
                required property string modelData

                objectName: "Tab_" + modelData
                text: Texts.get("auction_tab_" + modelData)
                active: root.page.CurrentTab === modelData
                color: active ? Theme.silver : Theme.clear
                onClicked: root.page.SetTab(modelData)
            }
        }
    }
    RowList {
        id: list
        objectName: "Scroller"
        rows: root.page.Cards
        spacing: Theme.margin
        emptyPicture: "auction"
        emptyText: Texts.get("auction_empty_" + root.page.CurrentTab)

        delegate: AuctionCard {
            objectName: "Data-" + index
            width: list.rowWidth
            cards: root.page
            // On a short screen the photo gives way, so that the buttons of the first card show.
            photoHeight: Math.max(112, Math.min(172, list.height - 260))
        }
    }
}
