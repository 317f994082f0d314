import QtQuick
import QtQuick.Layouts
import Tovrik.Teams
import Tovrik.Ui

ScrollColumn {
    id: root

    required property TeamPage page

    objectName: "NoTeam"
    spacing: Theme.gap

    Card {
        Layout.fillHeight: true

        Picture {
            visible: root.height > 480
            name: "team"
            size: 200
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Theme.rowHeight
        }
        Title {
            text: Texts.get("team_none_title")
            centered: true
            Layout.fillWidth: true
        }
        Label {
            text: Texts.get("team_none_text")
            centered: true
            color: Theme.quiet
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.tight
        }
        PrimaryButton {
            objectName: "FindTeam"
            glyph: Icons.search
            text: Texts.get("team_search_title")
            onClicked: root.page.Search_OnClick()
        }
        SecondaryButton {
            objectName: "CreateTeam"
            glyph: Icons.add
            text: Texts.get("team_create_title")
            onClicked: root.page.Create_OnClick()
        }
    }
    MenuRow {
        objectName: "OpenInvitations"
        glyph: Icons.bell
        text: Texts.get("team_invitations_title")
        onClicked: root.page.Invitations_OnClick()

        Chip {
            objectName: "InvitationMarker"
            anchors.right: parent.right
            anchors.rightMargin: Theme.touch - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            visible: root.page.InvitationPopup.HasInvitations
            scale: visible ? 1 : 0
            color: Theme.right
            text: Texts.get("team_invitations_marker")

            Behavior on scale { NumberAnimation { duration: Theme.fade; easing.type: Easing.OutBack } }
        }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        SecondaryButton {
            objectName: "OpenRankings"
            color: Theme.card
            glyph: Icons.trophy
            text: Texts.get("team_rank_btn")
            onClicked: root.page.Rankings_OnClick()
        }
        SecondaryButton {
            objectName: "OpenTeamInfo"
            color: Theme.card
            glyph: Icons.question
            text: Texts.get("team_info_btn")
            onClicked: root.page.Info_OnClick()
        }
    }
}
