import QtQuick
import QtQuick.Layouts
import Tovrik.Home
import Tovrik.SuperChallenge
import Tovrik.Ui

PageView {
    id: root

    required property SuperChallengePage page
    readonly property int shown: page.Shown
    readonly property bool hasChallenge: shown !== SuperChallengePage.Wait
    readonly property bool isComing: hasChallenge && shown !== SuperChallengePage.Start
    readonly property bool isPlaying: page.UserApplied && shown === SuperChallengePage.Start
    readonly property string stateName: ["Wait", "Apply", "Applied", "Limit", "Start"][shown]
    readonly property string textKey: "super_ch_" + stateName.toLowerCase()

    objectName: "SuperChallengePage"
    title: Texts.get("home_super_ch_title")
    onBack: page.Close()
    actions: IconButton {
        objectName: "Info"
        glyph: Icons.info
        text: Texts.get("super_ch_info_title")
        onClicked: root.page.Info_OnClick()
    }

    BalanceBar {}
    ScrollColumn {
        spacing: Theme.gap

        Bird {
            happy: root.page.UserApplied
            sad: root.shown === SuperChallengePage.Limit
        }
        ColumnLayout {
            objectName: root.stateName
            spacing: Theme.tight
            Layout.fillHeight: false
            Layout.bottomMargin: Theme.gap

            Title {
                text: Texts.get(root.textKey + "_title")
                centered: true
                color: root.shown === SuperChallengePage.Applied ? Theme.right : Theme.text
                Layout.fillWidth: true
            }
            Label {
                objectName: "StateText"
                text: Texts.get(root.isPlaying ? "super_ch_start_info_in" : root.textKey + "_info")
                centered: true
                color: Theme.quiet
                Layout.fillWidth: true
            }
        }
        Item {
            visible: !root.hasChallenge
            Layout.fillHeight: true
        }
        Card {
            visible: root.isComing
            padding: Theme.gap
            spacing: 0

            Caption {
                text: Texts.get("super_ch_starts_in")
                Layout.alignment: Qt.AlignHCenter
            }
            Heading {
                objectName: "TimerText"
                text: root.page.TimerText
                font.pixelSize: Theme.displaySize
                Layout.alignment: Qt.AlignHCenter
            }
        }
        RowLayout {
            visible: root.hasChallenge
            spacing: Theme.gap
            Layout.fillHeight: false

            // The fund grows for as long as places are free.
            Figure {
                objectName: "AwardText"
                title: Texts.get("super_ch_award")
                text: root.page.AwardText
                textColor: Theme.honey
                currency: "token"
                glyph: root.page.IsFull ? Icons.lock : Icons.up
            }
            Figure {
                objectName: "Participants"
                title: Texts.get("super_ch_participants")
                text: root.page.Participants
                textColor: root.page.IsFull ? Theme.wrong : Theme.text
            }
        }
        PrimaryButton {
            objectName: "ApplyButton"
            visible: root.shown === SuperChallengePage.Apply
            text: Texts.get("super_ch_apply_btn", { stake: root.page.StakeText })
            Layout.topMargin: Theme.gap
            onClicked: root.page.Apply_OnClick()
        }
    }
}
