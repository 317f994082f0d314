pragma ComponentBehavior: Bound
import QtQuick
import Tovrik.Family
import Tovrik.Ui

RowList {
    id: root

    required property ReceivedInvitationsList page

    objectName: "ReceivedInvitationsList"
    rows: page.List
    emptyText: Texts.get("family_received_empty")

    delegate: FamilyRow {
        id: invitation
        detail: Texts.get("family_received_detail")

        IconButton {
            objectName: "Deny"
            glyph: Icons.close
            color: Theme.raised
            text: Texts.get("family_invitation_deny")
            onClicked: root.page.OnDeny(invitation.index)
        }
        IconButton {
            objectName: "Accept"
            glyph: Icons.check
            glyphColor: Theme.ink
            color: Theme.right
            text: Texts.get("family_invitation_accept")
            onClicked: root.page.OnAccept(invitation.index)
        }
    }
}
