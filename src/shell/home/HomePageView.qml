import QtQuick
import QtQuick.Layouts
import Tovrik.Home
import Tovrik.Ui

ScrollColumn {
    id: root

    required property HomePage page
    readonly property bool giveaway: page.GiveawayMultiplierText !== ""
    readonly property Falling views: Falling {
        round: root.page.Redraws
        target: root.page.VideoViews
        delay: 1500
        perSecond: 1.5
    }

    objectName: "HomePage"
    spacing: 1.5 * Theme.gap

    Card {
        border.width: root.giveaway ? Theme.line : 0
        border.color: Theme.purple
        Layout.fillHeight: true

        Item {
            implicitHeight: 88
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                anchors.centerIn: parent
                width: bear.size
                height: width
                radius: width / 2
                color: Theme.raised
            }
            Picture {
                id: bear
                objectName: root.page.CanPlay ? "BearPlay" : "BearNoPlay"
                anchors.centerIn: parent
                name: root.page.CanPlay ? "bear-play" : "bear-sleep"
                size: Math.min(parent.height, 260)
            }
            Chip {
                objectName: "GiveawayMultiplierText"
                anchors.right: parent.right
                visible: root.giveaway
                glyph: Icons.gift
                text: root.page.GiveawayMultiplierText + "x"
                color: Theme.purple
            }
        }
        Title {
            text: Texts.get(root.page.CanPlay ? "homepage_play_video_title" : "homepage_cant_play_title")
            centered: true
            Layout.fillWidth: true
        }
        RichLabel {
            objectName: "CanPlayText"
            markup: root.page.CanPlay ? root.page.CanPlayText : Texts.get("homepage_cant_play_description")
            centered: true
            color: Theme.quiet
            Layout.fillWidth: true
        }
        Title {
            objectName: "Timer"
            visible: !root.page.CanPlay
            text: root.page.TimerText
            centered: true
            color: Theme.honey
            font.pixelSize: Theme.displaySize
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            Caption { text: Texts.get("homepage_views_left") }
            Meter {
                objectName: "VideoViews"
                value: root.views.level
                fill: [Theme.right, Theme.orange, Theme.wrong][root.page.VideoViewsFill]
            }
            Icon {
                objectName: "ViewsEmptyIcon"
                visible: root.page.VideoViewsFill === HomePage.Red
                text: Icons.warning
                size: Theme.captionSize
                color: Theme.wrong
            }
        }
        PrimaryButton {
            objectName: "PlayVideo"
            visible: root.page.CanPlay
            glyph: Icons.play
            text: Texts.get("homepage_play_video_btn")
            onClicked: root.page.PlayVideo_OnClick()

            TapPointer {
                objectName: "TutorialPointer"
                x: parent.width - width - Theme.margin
                y: Theme.margin
                visible: root.page.TutorialPointer
            }
        }
        RichLabel {
            objectName: "GiveawayInfoText"
            visible: root.giveaway && !root.page.CanPlay
            markup: root.page.GiveawayInfoText
            centered: true
            color: Theme.purple
            font.pixelSize: Theme.captionSize
            Layout.fillWidth: true
        }
    }
    HiveCard {
        budget: root.page.Hive
        title: Texts.get("homepage_hive_title")
        text: Texts.get("homepage_hive_text")
    }
}
