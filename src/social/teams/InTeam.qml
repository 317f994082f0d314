pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Teams
import Tovrik.Ui

ColumnLayout {
    id: root

    required property TeamPage page
    readonly property bool isOwner: page.MyRole === TeamPage.Owner

    objectName: "InTeam"
    spacing: Theme.gap

    TeamCard {
        page: root.page
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: 0
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        Heading {
            visible: !root.isOwner
            text: Texts.get("team_tab_members")
            Layout.fillWidth: true
            Layout.leftMargin: Theme.tight
        }
        Tabs {
            visible: root.isOwner

            Tab {
                objectName: "TabMembers"
                text: Texts.get("team_tab_members")
                active: !root.page.ShowsRequests
                onClicked: root.page.SelectTab(false)
            }
            Tab {
                objectName: "TabRequests"
                text: Texts.get("team_tab_requests")
                active: root.page.ShowsRequests
                onClicked: root.page.SelectTab(true)
            }
        }
        IconButton {
            objectName: "OpenRankings"
            glyph: Icons.trophy
            text: Texts.get("team_rank_title")
            onClicked: root.page.Rankings_OnClick()
        }
        PrimaryButton {
            objectName: "OpenChat"
            compact: true
            glyph: Icons.chat
            text: Texts.get("team_chat_btn")
            onClicked: root.page.Chat_OnClick()
        }
    }
    RowList {
        id: members
        objectName: "Members"
        visible: !root.page.ShowsRequests
        rows: root.page.Members
        emptyText: Texts.get("team_members_empty")

        delegate: MembersListItem {
            width: members.rowWidth
            page: root.page
        }
    }
    RowList {
        id: requests
        objectName: "Requests"
        visible: root.page.ShowsRequests
        rows: root.page.Requests
        emptyText: Texts.get("team_requests_empty")

        delegate: PersonRow {
            id: request

            required property var row
            required property int index

            objectName: "request_" + index
            width: requests.rowWidth
            name: row.username
            avatarUrl: row.avatarUrl

            Decision {
                onAccept: root.page.Approval_OnClick(request.index)
                onDeny: root.page.Deny_OnClick(request.index)
            }
        }
    }
}
