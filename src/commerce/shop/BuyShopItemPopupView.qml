import QtQuick
import QtQuick.Layouts
import Tovrik.Shop
import Tovrik.Ui

DialogView {
    id: root

    required property BuyShopItemPopup page

    objectName: "BuyShopItemPopup"
    title: Texts.get("shop_buy_item_popup_title")
    hasClose: true
    guarded: true
    onClose: page.Close()

    Picture {
        name: root.page.Goods + "s-pile"
        Layout.alignment: Qt.AlignHCenter
    }
    RichLabel {
        objectName: "DescriptionText"
        markup: root.page.DescriptionText
        centered: true
        font.pixelSize: Theme.bodySize + 1
        Layout.fillWidth: true
    }

    // A honey drop or a bee would be lost on the honey-coloured button.
    buttons: PrimaryButton {
        objectName: "Buy"
        color: Theme.sky
        currency: root.page.PriceIcon
        text: root.page.PriceText
        onClicked: root.page.Buy_OnClick()
    }
}
