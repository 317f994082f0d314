pragma ComponentBehavior: Bound
import QtQuick
import Tovrik.Teams
import Tovrik.Ui

PageView {
    id: root

    required property MyInvitationPopup page

    objectName: "MyInvitationPopup"
    title: Texts.get("team_invitations_title")
    onBack: page.Close()

    RowList {
        id: list
        objectName: "Invitations"
        rows: root.page.List
        emptyText: Texts.get("team_invitations_empty")

        delegate: TeamChoiceRow {
            id: invitation
            width: list.rowWidth

            Decision {
                onAccept: root.page.Accept_OnClick(invitation.index)
                onDeny: root.page.Deny_OnClick(invitation.index)
            }
        }
    }
}
