pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Family
import Tovrik.Home
import Tovrik.Ui

PageView {
    id: root

    required property FamilyManager page

    component SectionTab: Tab {
        required property int section

        active: root.page.ActiveTab === section
        onClicked: root.page.Select(section)
    }

    objectName: "FamilyManager"
    title: Texts.get("family_title")
    onBack: page.Close()

    actions: IconButton {
        objectName: "Info"
        glyph: Icons.info
        text: Texts.get("family_info_title")
        onClicked: root.page.Info_OnClick()
    }

    BalanceBar {}
    Tabs {
        Layout.margins: Theme.margin

        SectionTab {
            objectName: "MembersTab"
            section: FamilyManager.MembersTab
            text: Texts.get("family_tab_members")
        }
        SectionTab {
            objectName: "TransferTab"
            visible: root.page.HasFamily
            section: FamilyManager.TransferTab
            text: Texts.get("family_tab_transfers")
        }
        SectionTab {
            objectName: "ReceivedInvitationsTab"
            visible: !root.page.HasFamily
            section: FamilyManager.ReceivedInvitationsTab
            text: Texts.get("family_tab_received")
        }
        SectionTab {
            objectName: "SentInvitationsTab"
            visible: root.page.MayInvite
            section: FamilyManager.SentInvitationsTab
            text: Texts.get("family_tab_sent")
        }
    }
    MembersSection {
        visible: root.page.ActiveTab === FamilyManager.MembersTab
        page: root.page
    }
    ScreenView { screen: root.page.Content }
}
