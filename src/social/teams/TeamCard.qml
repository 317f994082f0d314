import QtQuick
import QtQuick.Layouts
import Tovrik.Teams
import Tovrik.Ui

Card {
    id: root

    required property TeamPage page

    padding: 1.5 * Theme.gap
    spacing: Theme.tight

    RowLayout {
        spacing: Theme.gap

        Picture {
            name: "team"
            size: Theme.touch
        }
        ColumnLayout {
            spacing: 0

            Heading {
                objectName: "TeamName"
                oneLine: true
                text: root.page.TeamName
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.bodySize
                Layout.fillWidth: true
            }
            Caption {
                objectName: "MemberCount"
                text: Texts.get("team_member_count", { count: root.page.MemberCount })
            }
        }
        IconButton {
            objectName: "AddMembers"
            visible: root.page.MyRole === TeamPage.Owner && root.page.HasRoom
            color: Theme.raised
            glyph: Icons.userAdd
            text: Texts.get("team_invite_title")
            onClicked: root.page.AddMembers_OnClick()
        }
        IconButton {
            objectName: "MySettings"
            visible: root.page.MyRole === TeamPage.Member
            color: Theme.raised
            glyph: Icons.settings
            text: Texts.get("team_member_options_popup_title")
            onClicked: root.page.OpenMySettings()
        }
        IconButton {
            objectName: "OpenTeamInfo"
            color: Theme.raised
            glyph: Icons.question
            text: Texts.get("team_info_title")
            onClicked: root.page.Info_OnClick()
        }
    }
    RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            spacing: 0
            Layout.fillWidth: false

            Amount {
                objectName: "RankPoints"
                currency: "trophy"
                color: Theme.honey
                text: root.page.RankPoints
            }
            Amount {
                objectName: "SeasonPoints"
                visible: root.page.HasSeasons
                currency: "season"
                color: Theme.purple
                text: root.page.SeasonPoints
            }
        }
        Caption {
            objectName: "GameweekInfo"
            text: root.page.GameweekInfo
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: true
        }
    }
}
