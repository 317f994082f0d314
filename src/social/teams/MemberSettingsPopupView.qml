import QtQuick
import QtQuick.Layouts
import Tovrik.Teams
import Tovrik.Ui

DialogView {
    id: root

    required property MemberSettingsPopup page

    objectName: "MemberSettingsPopup"
    title: Texts.get("team_member_options_popup_title")
    hasClose: true
    onClose: page.Close()

    Avatar {
        size: 88
        url: root.page.AvatarUrl
        Layout.alignment: Qt.AlignHCenter
    }
    Heading {
        objectName: "Username"
        centered: true
        text: root.page.Username
        Layout.fillWidth: true
    }
    Chip {
        objectName: "TeamRole"
        text: root.page.TeamRole
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: -Theme.gap
    }

    buttons: PrimaryButton {
        objectName: "KickOut"
        color: Theme.wrong
        glyph: Icons.leave
        text: root.page.IsMine ? Texts.get("team_member_options_popup_kick_out_me")
                               : Texts.get("team_member_options_popup_kick_out")
        onClicked: root.page.KickOut_OnClick()
    }
}
