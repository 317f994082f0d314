import QtQuick
import QtQuick.Layouts
import Tovrik.Shop
import Tovrik.Ui

DialogView {
    id: root

    required property StoreDialog page

    objectName: "StoreDialog"
    title: Texts.get("store_dialog_title")
    titleColor: Theme.silver
    guarded: true

    RowLayout {
        spacing: Theme.margin

        Picture {
            name: "logo"
            size: Theme.rowHeight
        }
        ColumnLayout {
            spacing: 0

            Label {
                text: root.page.Title
                Layout.fillWidth: true
            }
            Title {
                objectName: "PriceText"
                text: root.page.Price
            }
        }
    }
    Caption {
        text: Texts.get("store_dialog_text")
        Layout.fillWidth: true
    }

    buttons: [
        PrimaryButton {
            objectName: "Pay"
            color: Theme.right
            text: Texts.get("store_dialog_pay")
            onClicked: root.page.Buy_OnClick()
        },
        SecondaryButton {
            objectName: "Cancel"
            text: Texts.get("base_btn_cancel")
            onClicked: root.page.Close()
        }
    ]
}
