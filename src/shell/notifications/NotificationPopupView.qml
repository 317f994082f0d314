import QtQuick
import QtQuick.Layouts
import Tovrik.Notifications
import Tovrik.Ui

DialogView {
    id: root

    required property NotificationPopup page

    objectName: "NotificationPopup"
    title: Texts.get("info")

    Picture {
        name: "news"
        size: 88
        Layout.alignment: Qt.AlignHCenter
    }
    Label {
        objectName: "Text"
        text: root.page.Text
        centered: true
        font.pixelSize: Theme.bodySize + 1
        Layout.fillWidth: true
    }

    buttons: [
        PrimaryButton {
            objectName: "TopButton"
            visible: root.page.TwoButtons
            text: root.page.TopButtonText
            onClicked: root.page.ClickedpButton()
        },
        SecondaryButton {
            objectName: root.page.TwoButtons ? "BottomButton" : "OneButton"
            text: Texts.get("base_btn_quit")
            onClicked: root.page.ClickedBottomButton()
        }
    ]
}
