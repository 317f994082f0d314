import QtQuick
import QtQuick.Layouts
import Tovrik.Auctions
import Tovrik.Form
import Tovrik.Ui

FieldFormView {
    id: root

    required property AuctionFormPopup page

    objectName: "AuctionForm"
    form: page
    title: Texts.get("auction_form_title")
    confirmValueText: page.Prize

    Card {
        RowLayout {
            spacing: Theme.margin

            Picture {
                name: "gift"
                size: Theme.rowHeight
            }
            ColumnLayout {
                spacing: Theme.tight

                Heading {
                    text: root.page.Prize
                    Layout.fillWidth: true
                }
                Caption {
                    text: Texts.get("auction_form_text")
                    Layout.fillWidth: true
                }
            }
        }
    }
    Notice {
        visible: root.page.Correcting
        color: Theme.wrong
        text: Texts.get("auction_form_correct_text")
    }
}
