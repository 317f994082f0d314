pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Family
import Tovrik.Ui

ColumnLayout {
    id: root

    required property FamilyManager page
    readonly property bool canInvite: page.MayInvite && page.HasRoom

    spacing: 0

    RowList {
        objectName: "MembersListHolder"
        rows: root.page.Members
        emptyPicture: "family"
        emptyText: Texts.get("family_no_members")

        delegate: FamilyRow {
            id: member
            mine: row.mine
            detail: Texts.get(row.manager ? "family_role_manager" : "family_role_member")

            BaseButton {
                objectName: "Transfer"
                visible: !member.mine
                text: Texts.get("family_transfer_title")
                color: Theme.raised
                horizontalPadding: 1.5 * Theme.gap
                onClicked: root.page.OpenTransaction(member.index)

                contentItem: RowLayout {
                    spacing: Theme.tight

                    Picture {
                        name: "diamond"
                        size: Theme.wide
                    }
                    Icon {
                        text: Icons.send
                        size: Theme.bodySize
                    }
                }
            }
            IconButton {
                objectName: "Options"
                visible: member.row.options
                glyph: Icons.more
                color: Theme.clear
                text: Texts.get("family_settings_popup_title")
                onClicked: root.page.OpenSettings(member.index)
            }
        }
    }
    PrimaryButton {
        objectName: root.page.HasFamily ? "add_member_btn" : "StartFamily"
        visible: root.canInvite
        glyph: Icons.userAdd
        text: Texts.get(root.page.HasFamily ? "family_add_member" : "family_start")
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap
        onClicked: root.page.Invite_OnClick()
    }
}
