import QtQuick
import QtQuick.Layouts
import Tovrik.Home
import Tovrik.Ui

PageView {
    id: root

    required property Home page

    objectName: "Home"
    hasHeader: false

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false
        Layout.preferredHeight: Theme.rowHeight
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        BaseButton {
            objectName: "UserProfileImage"
            text: Texts.get("home_change_avatar")
            radius: height / 2
            padding: Theme.line
            color: Theme.honey
            onClicked: root.page.SetUserImage()

            contentItem: Avatar {
                size: Theme.touch - 2 * Theme.line
                url: balances.user.AvatarUrl
            }
        }
        ColumnLayout {
            spacing: -2

            Caption { text: Texts.get("home_greeting") }
            Heading {
                objectName: "UserNameText"
                oneLine: true
                text: balances.user.UserNameText
                Layout.fillWidth: true
            }
        }
        IconButton {
            objectName: "OpenNews"
            glyph: Icons.news
            text: Texts.get("home_news")
            onClicked: root.page.ShowNews_OnClick()
        }
        IconButton {
            objectName: "OpenProfile"
            glyph: Icons.user
            text: Texts.get("home_profile")
            onClicked: root.page.ShowUserProfile_OnClick()
        }
    }
    BalanceBar {
        id: balances
        Layout.bottomMargin: Theme.tight
    }
    ScreenView {
        screen: root.page.Content
        visible: true
    }
    Rectangle {
        objectName: "BottomNavbar"
        visible: root.page.BottomNavbar
        implicitHeight: Theme.rowHeight + Theme.tight
        color: Theme.card
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent
            spacing: 0

            NavItem {
                home: root.page
                key: "VIDEO"
                visible: root.page.AdQuizMenuItem
                glyph: Icons.play
                text: Texts.get("home_nav_video")

                Picture {
                    objectName: "AdQuizMenuItemGiveawayButton"
                    x: parent.width / 2 + Theme.margin
                    visible: root.page.HasGiveaway
                    name: "gift"
                    size: 28
                }
                TapPointer {
                    objectName: "ClickVideoTutorial"
                    x: parent.width / 2
                    y: Theme.margin
                    visible: root.page.ClickVideoTutorial
                }
            }
            NavItem {
                home: root.page
                key: "QUIZ"
                glyph: Icons.gamepad
                text: Texts.get("home_nav_games")
            }
            NavItem {
                home: root.page
                key: "SHOP"
                glyph: Icons.shop
                text: Texts.get("home_nav_shop")
            }
            NavItem {
                home: root.page
                key: "REFERRALS"
                glyph: Icons.users
                text: Texts.get("home_nav_friends")
            }
        }
    }
}
