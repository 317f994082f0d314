import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

StepView {
    id: root

    component Award: Card {
        property alias title: heading.text
        property alias tokens: honey.text
        property alias jokers: bees.text

        padding: 1.5 * Theme.gap
        Layout.preferredWidth: Theme.illustration

        Caption {
            id: heading
            centered: true
            Layout.fillWidth: true
        }
        Amount {
            id: honey
            size: Theme.headingSize
            color: Theme.honey
            Layout.alignment: Qt.AlignHCenter
        }
        Amount {
            id: bees
            currency: "joker"
            size: Theme.headingSize
            Layout.alignment: Qt.AlignHCenter
        }
    }

    objectName: "InvitationsStep"
    picture: "bear-happy"
    title: Texts.get("auth_invitations_title")
    text: Texts.get("auth_invitations_text", { username: page.Header.UserNameText })

    art: Picture {
        anchors.centerIn: parent
        z: -1
        name: "confetti"
        size: root.artSize * 1.45
    }
    buttons: NextButton {
        page: root.page
        text: Texts.get("auth_invitations_next")
    }

    RowLayout {
        spacing: Theme.gap

        Award {
            objectName: "ReferralAwardReferral"
            title: Texts.get("auth_invitations_you")
            tokens: root.page.ReferralAwardReferralTokens
            jokers: root.page.ReferralAwardReferralJokers
        }
        Award {
            objectName: "ReferralAwardUser"
            title: Texts.get("auth_invitations_friend")
            tokens: root.page.ReferralAwardUserTokens
            jokers: root.page.ReferralAwardUserJokers
        }
    }
}
