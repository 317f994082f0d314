import QtQuick
import QtQuick.Layouts
import Tovrik.Auth
import Tovrik.Reward
import Tovrik.Ui

PageView {
    id: root

    required property AuthPage page

    objectName: "AuthPage"
    hasHeader: false

    RowLayout {
        spacing: Theme.margin
        Layout.fillHeight: false
        Layout.preferredHeight: Theme.touch
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: 0

        StepTrail {
            step: root.page.ActiveStep
            Layout.fillWidth: true
        }
        RewardCounter {
            objectName: "AuthDemoResources"
            visible: root.page.ActiveStep >= AuthPage.VIDEO
            reward: root.page.CollectingTokens
            from: giftPlace
            stage: root
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            id: giftPlace
            objectName: "InfoAvardTokens"
            width: parent.width
            height: parent.height / 2
        }
        StepPage { page: root.page; step: AuthPage.PHONE; view: "PhoneStep.qml" }
        StepPage { page: root.page; step: AuthPage.CODE; view: "CodeStep.qml" }
        StepPage { page: root.page; step: AuthPage.NAME; view: "NameStep.qml" }
        StepPage { page: root.page; step: AuthPage.VIDEO; view: "VideoStep.qml" }
        StepPage { page: root.page; step: AuthPage.INFO; view: "InfoStep.qml" }
        StepPage { page: root.page; step: AuthPage.INVITATIONS; view: "InvitationsStep.qml" }
    }
}
