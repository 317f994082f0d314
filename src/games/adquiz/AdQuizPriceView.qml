import QtQuick
import QtQuick.Layouts
import Tovrik.Adquiz
import Tovrik.Ui

PageView {
    id: root

    required property AdQuizPrice page
    readonly property bool waiting: page.Shown === AdQuizPrice.Waiting
    readonly property bool jackpot: page.Shown === AdQuizPrice.Jackpot
    readonly property bool ready: page.Shown === AdQuizPrice.Ready
    readonly property bool stopped: page.Shown === AdQuizPrice.Stopped
    readonly property bool hasWheel: !waiting && !jackpot
    readonly property bool giveaway: page.GiveawayInfo !== ""

    objectName: "AdQuizPrice"
    title: Texts.get("spin_wheel_title")
    hasBack: false

    actions: IconButton {
        objectName: "CloseBtn"
        interactable: !root.hasWheel || root.ready
        glyph: Icons.close
        text: Texts.get("base_btn_quit")
        onClicked: root.page.Close_OnClick()
    }

    ScrollColumn {
        Card {
            objectName: "GiveawayInfo"
            visible: root.giveaway
            padding: 1.5 * Theme.gap
            border.width: Theme.line
            border.color: Theme.purple

            RowLayout {
                spacing: 1.5 * Theme.gap

                Picture {
                    name: "gift"
                    size: Theme.displaySize
                }
                Title {
                    text: root.page.GiveawayInfo
                    color: Theme.purple
                }
                Label {
                    text: Texts.get("spin_wheel_giveaway_info")
                    Layout.fillWidth: true
                }
            }
        }
        Item {
            implicitHeight: 240
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                anchors.fill: parent
                visible: root.jackpot || root.stopped
                name: "confetti"
                size: 320
            }
            Spinner {
                anchors.centerIn: parent
                visible: root.waiting
            }
            SpinWheelView {
                anchors.fill: parent
                visible: root.hasWheel
                wheel: root.page.Wheel
                stopped: root.stopped
            }
            Picture {
                id: chest
                objectName: "Jackpot"
                anchors.centerIn: parent
                visible: root.jackpot
                name: "jackpot"
                size: Math.min(parent.height, 280)

                SequentialAnimation on scale {
                    running: chest.visible
                    loops: Animation.Infinite

                    NumberAnimation { to: 0.92; duration: Theme.slow; easing.type: Easing.InOutQuad }
                    NumberAnimation { to: 1; duration: Theme.slow; easing.type: Easing.InOutQuad }
                }
            }
        }
        // As tall in every step, so that the wheel keeps its place.
        Card {
            opacity: root.waiting ? 0 : 1
            Layout.minimumHeight: 148

            Label {
                visible: !root.stopped && !root.jackpot
                text: Texts.get("spin_wheel_info")
                centered: true
                color: Theme.quiet
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            PrimaryButton {
                objectName: "Spin"
                visible: root.hasWheel && !root.stopped
                interactable: root.ready
                glyph: Icons.refresh
                text: Texts.get("spin_wheel_spin_btn")
                onClicked: root.page.Spin_OnClick()
            }
            Title {
                objectName: "SpinFinishInfo"
                visible: root.stopped || root.jackpot
                text: root.jackpot ? Texts.get("spin_wheel_jackpot_title") : Texts.get("spin_wheel_finish_info")
                centered: true
                Layout.fillWidth: true
            }
            Amount {
                objectName: "ProfitText"
                visible: root.stopped || root.jackpot
                text: root.page.ProfitText
                size: Theme.displaySize
                color: Theme.honey
                Layout.alignment: Qt.AlignHCenter
            }
            RichLabel {
                objectName: "JackpotInfoText"
                visible: root.jackpot
                markup: root.page.JackpotInfoText
                centered: true
                color: Theme.quiet
                Layout.fillWidth: true
            }
        }
    }
}
