import QtQuick
import QtQuick.Layouts
import Tovrik.Referrals
import Tovrik.Ui

DialogView {
    id: root

    required property ReferralsStartPopup page

    objectName: "ReferralsStartPopup"
    title: Texts.get("referral_start_title")

    EmptyState {
        picture: "tokens-pile"
        text: Texts.get("referral_start_text")
    }
    Amount {
        objectName: "ProfitText"
        size: Theme.displaySize
        color: Theme.honey
        text: root.page.ProfitText
        Layout.alignment: Qt.AlignHCenter
    }
    Label {
        objectName: "ProfitUsersText"
        centered: true
        text: root.page.ProfitUsersText
        font.weight: Font.Bold
        Layout.fillWidth: true
    }

    buttons: PrimaryButton {
        objectName: "Close"
        text: Texts.get("referral_start_btn")
        onClicked: root.page.Close()
    }
}
