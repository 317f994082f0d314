import QtQuick
import QtQuick.Layouts
import Tovrik.Teams
import Tovrik.Ui

Rectangle {
    id: root

    required property TeamPage page
    required property var row
    required property int index
    readonly property bool limited: row.limit !== ""

    objectName: "member_" + index
    height: person.height + (limited ? limit.height : 0)
    radius: Theme.radius
    color: Theme.well
    border.width: row.hasGameweekLimit ? 1 : 0
    border.color: Theme.wrong

    PersonRow {
        id: person
        x: root.border.width
        y: root.border.width
        width: root.width - 2 * x
        place: root.row.place
        avatarUrl: root.row.avatarUrl
        name: root.row.username
        nameColor: root.row.isOwner ? Theme.honey : Theme.text
        detail: root.row.isOwner ? Texts.get("team_role_owner") : ""
        mine: root.row.isMe

        IconButton {
            objectName: "Options"
            visible: root.page.MyRole === TeamPage.Owner && root.row.isRemovable
            color: Theme.clear
            glyph: Icons.more
            text: Texts.get("team_member_options_popup_title")
            Layout.leftMargin: -Theme.margin
            Layout.rightMargin: -Theme.margin
            onClicked: root.page.OpenOptions_OnClick(root.index)
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: false
            Layout.minimumWidth: Theme.rowHeight

            Amount {
                objectName: "Points"
                currency: "trophy"
                size: Theme.bodySize - 1
                color: root.row.hasGameweekLimit ? Theme.wrong : Theme.honey
                text: root.row.points
            }
            Amount {
                objectName: "SeasonPoints"
                visible: root.page.HasSeasons
                currency: "season"
                size: Theme.bodySize - 1
                color: root.limited ? Theme.wrong : Theme.purple
                text: root.row.seasonPoints
            }
        }
    }
    BaseButton {
        id: limit
        objectName: "AwardLimitInfo"
        y: person.height
        width: root.width
        visible: root.limited
        horizontalPadding: Theme.margin
        scale: 1
        text: root.row.limit
        onClicked: root.page.AwardLimitReachInfo_OnClick(root.index)

        contentItem: RowLayout {
            spacing: Theme.gap

            Icon {
                text: Icons.clock
                size: Theme.bodySize
                color: Theme.wrong
            }
            Caption {
                // The button's own text: the row may be gone already when a recycled row is put away.
                text: limit.text
                Layout.fillWidth: true
            }
            Icon {
                text: Icons.question
                size: Theme.bodySize
                color: Theme.sky
            }
        }
    }
}
