import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

DialogView {
    id: root

    required property Popup page

    objectName: "Popup_" + page.Key
    title: page.Title
    titleColor: page.TitleColor === Popup.Error ? Theme.wrong : page.TitleColor === Popup.Warning ? Theme.orange : Theme.sky

    RichLabel {
        objectName: "PopupText"
        markup: root.page.Text
        centered: true
        font.pixelSize: Theme.bodySize + 1
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: Theme.gap
    }

    buttons: [
        PrimaryButton {
            objectName: "OneButton"
            visible: !root.page.TwoButtons
            text: root.page.OneButtonText
            sound: ""
            onClicked: root.page.OneButton_OnClick()
        },
        PrimaryButton {
            objectName: "TopButton"
            visible: root.page.TwoButtons
            text: root.page.TopButtonText
            sound: ""
            onClicked: root.page.TopButton_OnClick()
        },
        SecondaryButton {
            objectName: "BottomButton"
            visible: root.page.TwoButtons
            text: root.page.BottomButtonText
            sound: ""
            onClicked: root.page.BottomButton_OnClick()
        }
    ]
}
