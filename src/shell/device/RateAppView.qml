import QtQuick
import QtQuick.Layouts
import Tovrik.Device
import Tovrik.Ui

DialogView {
    id: root

    required property RateApp page

    objectName: "RateApp"
    title: Texts.get("rate_app_title")

    EmptyState {
        picture: "bear-happy"
        text: Texts.get("rate_app_text")
    }
    Icon {
        text: Array(5).fill(Icons.star).join(" ")
        size: Theme.titleSize
        color: Theme.honey
        Layout.alignment: Qt.AlignHCenter
    }

    buttons: [
        PrimaryButton {
            objectName: "Rate"
            text: Texts.get("rate_app_btn")
            onClicked: root.page.Rate_OnClick()
        },
        SecondaryButton {
            objectName: "NotNow"
            text: Texts.get("base_btn_not_now")
            onClicked: root.page.NotNow_OnClick()
        }
    ]
}
