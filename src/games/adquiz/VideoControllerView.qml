import QtMultimedia
import QtQuick
import QtQuick.Layouts
import Tovrik.Adquiz
import Tovrik.Ui

Rectangle {
    id: root

    required property VideoController page

    objectName: "VideoCanvas"
    color: Theme.black
    Component.onCompleted: page.SetOutput(output.videoSink)

    VideoOutput {
        id: output
        objectName: "VideoOutput"
        anchors.fill: parent
    }
    Item {
        anchors.fill: parent
        enabled: !root.page.IsReporting

        BaseButton {
            objectName: "VideoSurface"
            anchors.fill: parent
            text: Texts.get("video_show_controls")
            sound: ""
            radius: 0
            scale: 1
            onPressed: controls.wake()
            onClicked: controls.wake()
        }
        Spinner {
            objectName: "LoaderHolder"
            anchors.centerIn: parent
            visible: root.page.IsBuffering
            size: 56
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin

            RowLayout {
                spacing: 1.5 * Theme.gap
                Layout.fillHeight: false

                IconButton {
                    objectName: "Exit"
                    glyph: Icons.close
                    color: Theme.scrim
                    text: Texts.get("base_btn_quit")
                    onClicked: root.page.Cancel_OnClick()
                }
                Meter {
                    objectName: "ProgressSlider"
                    value: root.page.ProgressSlider
                }
                Rectangle {
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    radius: width / 2
                    color: Theme.scrim

                    Heading {
                        objectName: "ProgressText"
                        anchors.centerIn: parent
                        text: root.page.ProgressText
                    }
                }
            }
            Item { Layout.fillHeight: true }
            Chip {
                objectName: "RotateInfo"
                visible: root.page.IsWide && root.height > root.width
                implicitHeight: 32
                glyph: Icons.refresh
                text: Texts.get("video_rotate_info")
                Layout.alignment: Qt.AlignHCenter
            }
            ControlsAnimator {
                id: controls
                page: root.page
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
    Rectangle {
        objectName: "AddToBlackList"
        anchors.fill: parent
        visible: root.page.IsReporting
        color: Theme.scrim

        DialogView {
            anchors.fill: parent
            title: Texts.get("video_report_title")
            titleColor: Theme.orange

            Label {
                text: Texts.get("video_report_text")
                centered: true
                Layout.fillWidth: true
            }

            buttons: [
                PrimaryButton {
                    objectName: "ConfirmReport"
                    glyph: Icons.flag
                    text: Texts.get("video_report_confirm")
                    onClicked: root.page.AddToBlackList_OnClick()
                },
                SecondaryButton {
                    objectName: "KeepWatching"
                    text: Texts.get("video_report_cancel")
                    onClicked: root.page.CloseAddToBlacklist()
                }
            ]
        }
    }
}
