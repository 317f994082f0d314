import QtQuick
import QtQuick.Layouts
import Tovrik.App
import Tovrik.Home
import Tovrik.Profile
import Tovrik.Ui

PageView {
    id: root

    required property UserProfile page
    readonly property UserDataAutoReload user: UserDataAutoReload {}

    objectName: "UserProfile"
    title: Texts.get("profile_title")
    onBack: page.Close()

    ScrollColumn {
        spacing: Theme.gap

        Avatar {
            objectName: "UserProfileImage"
            url: root.user.AvatarUrl
            size: root.height < 700 ? 72 : Theme.illustration
            Layout.alignment: Qt.AlignHCenter
        }
        Title {
            objectName: "UserNameText"
            text: root.user.UserNameText
            centered: true
            oneLine: true
            Layout.fillWidth: true
        }
        BalanceBar {
            Layout.leftMargin: 0
            Layout.rightMargin: 0
            Layout.bottomMargin: Theme.gap
        }
        MenuRow {
            objectName: "OpenPayments"
            picture: "cheque"
            text: Texts.get("profile_payments")
            detail: Texts.get("profile_payments_detail")
            onClicked: root.page.Payments_OnClick()
        }
        MenuRow {
            objectName: "OpenFamily"
            visible: root.page.FamilyEnabled
            picture: "family"
            text: Texts.get("family_title")
            detail: Texts.get("profile_family_detail")
            onClicked: root.page.Family_OnClick()
        }
        MenuRow {
            objectName: "OpenSupport"
            visible: root.page.SupportEnabled
            picture: "support"
            text: Texts.get("support_popup_title")
            detail: Texts.get("profile_support_detail")
            onClicked: root.page.Support_OnClick()
        }
        MenuRow {
            objectName: "OpenSettings"
            glyph: Icons.settings
            text: Texts.get("settings_title")
            detail: Texts.get("profile_settings_detail")
            onClicked: root.page.Settings_OnClick()
        }
        Item { Layout.fillHeight: true }
        LegalLinks {}
    }
}
