import QtQuick
import QtQuick.Layouts
import Tovrik.Family
import Tovrik.Ui

DialogView {
    id: root

    required property SettingsPopup page

    objectName: "FamilySettingsPopup"
    title: Texts.get("family_settings_popup_title")
    hasClose: true
    onClose: page.Close()

    Avatar {
        url: root.page.AvatarUrl
        size: 88
        Layout.alignment: Qt.AlignHCenter
    }
    Heading {
        objectName: "Username"
        text: root.page.Username
        centered: true
        oneLine: true
        Layout.fillWidth: true
    }

    buttons: PrimaryButton {
        objectName: "KickOut"
        glyph: Icons.leave
        color: Theme.wrong
        text: root.page.KickOutBtnText
        onClicked: root.page.KickOut_OnClick()
    }
}
