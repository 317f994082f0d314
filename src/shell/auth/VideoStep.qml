import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

StepView {
    id: root

    component Stage: ColumnLayout {
        property alias picture: drawing.name
        property alias text: label.text

        Layout.preferredWidth: Theme.touch
        Layout.alignment: Qt.AlignTop

        Picture {
            id: drawing
            size: Theme.control
            Layout.alignment: Qt.AlignHCenter
        }
        Caption {
            id: label
            centered: true
            color: Theme.text
            Layout.fillWidth: true
        }
    }

    objectName: "VideoStep"
    picture: "bear-play"
    title: Texts.get("auth_video_title")
    text: page.VideoInfoText

    buttons: [
        PrimaryButton {
            objectName: "PlayDemoVideo"
            glyph: Icons.play
            text: Texts.get("auth_video_play")
            onClicked: root.page.PlayDemoVideo_OnClick()
        },
        TextButton {
            objectName: "Next"
            text: Texts.get("auth_video_skip")
            onClicked: root.page.Next()
        }
    ]

    Card {
        RowLayout {
            Stage { picture: "bear-play"; text: Texts.get("auth_video_stage_watch") }
            Icon { text: Icons.next; size: Theme.captionSize; color: Theme.quiet }
            Stage { picture: "quiz"; text: Texts.get("auth_video_stage_answer") }
            Icon { text: Icons.next; size: Theme.captionSize; color: Theme.quiet }
            Stage { picture: "tokens-pile"; text: Texts.get("auth_video_stage_earn") }
        }
    }
}
