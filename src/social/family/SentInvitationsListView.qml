pragma ComponentBehavior: Bound
import QtQuick
import Tovrik.Family
import Tovrik.Ui

RowList {
    id: root

    required property SentInvitationsList page

    objectName: "SentInvitationsList"
    rows: page.List
    emptyText: Texts.get("family_sent_empty")

    delegate: FamilyRow {
        id: invitation
        detail: Texts.get("family_sent_detail")

        SecondaryButton {
            objectName: "Cancel"
            compact: true
            text: Texts.get("family_invitation_cancel")
            onClicked: root.page.OnCancel(invitation.index)
        }
    }
}
