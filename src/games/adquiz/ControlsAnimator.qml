import QtQuick
import QtQuick.Layouts
import Tovrik.Adquiz
import Tovrik.Ui

// The control bar of the video. It gets out of the picture's way until it is woken, and leaves a hint for a while.
Item {
    id: root

    required property VideoController page
    readonly property bool needed: page.IsBuffering || page.IsReporting
    readonly property bool awake: needed || rest.running

    function wake() {
        rest.restart();
    }

    implicitWidth: bar.implicitWidth
    implicitHeight: bar.implicitHeight
    onNeededChanged: wake()
    onAwakeChanged: if (!awake) hint.restart()

    Timer {
        id: rest
        interval: 3500
    }
    Timer {
        id: hint
        interval: 2000
    }
    Chip {
        anchors.centerIn: parent
        opacity: hint.running && !root.awake ? 1 : 0
        visible: opacity > 0
        color: Theme.scrim
        textColor: Theme.text
        text: Texts.get("video_controls_hint")

        Behavior on opacity { NumberAnimation { duration: Theme.fade } }
    }
    RowLayout {
        id: bar
        opacity: root.awake ? 1 : 0
        visible: opacity > 0
        spacing: Theme.margin

        Behavior on opacity { NumberAnimation { duration: Theme.fade } }

        IconButton {
            objectName: "Replay"
            glyph: Icons.replay
            text: Texts.get("video_restart_btn")
            onPressed: root.wake()
            onClicked: root.page.Replay_OnClik()
        }
        IconButton {
            objectName: "SoundButton"
            glyph: root.page.IsMuted ? Icons.muted : Icons.sound
            color: root.page.IsMuted ? Theme.sky : Theme.card
            glyphColor: root.page.IsMuted ? Theme.ink : Theme.text
            text: root.page.IsMuted ? Texts.get("video_unmute_btn") : Texts.get("video_mute_btn")
            onPressed: root.wake()
            onClicked: root.page.ToggleMuteSound_OnClick()
        }
        IconButton {
            objectName: "BtnAddToBlackList"
            visible: !root.page.IsDemo
            glyph: Icons.flag
            text: Texts.get("video_report_title")
            onClicked: root.page.OpenAddToBlacklist()
        }
    }
}
