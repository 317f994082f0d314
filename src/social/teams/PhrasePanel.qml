pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Teams
import Tovrik.Ui

// The button that unfolds the chat's phrases. They lie two to a row, and an odd last one at the right.
Rectangle {
    id: root

    required property MessagesPopup page
    required property real openHeight
    readonly property bool open: page.ShowsPredefined
    readonly property var borderColors: [Theme.honey, Theme.sky, Theme.right, Theme.purple, Theme.orange]

    implicitHeight: open ? phrases.y + phrases.height : toggle.height + 2 * Theme.margin
    color: Theme.card
    Layout.fillWidth: true

    PrimaryButton {
        id: toggle
        objectName: root.open ? "HidePredefined" : "ShowPredefined"
        x: Theme.margin
        y: Theme.margin
        width: root.width - 2 * x
        color: root.open ? Theme.raised : Theme.honey
        textColor: root.open ? Theme.text : Theme.ink
        glyph: root.open ? Icons.down : Icons.send
        text: root.open ? Texts.get("team_chat_hide_phrases") : Texts.get("team_chat_show_phrases")
        onClicked: root.open ? root.page.HidePredefined_OnClick() : root.page.ShowPredefined_OnClick()
    }
    ScrollColumn {
        id: phrases
        objectName: "Predefined"
        y: toggle.y + toggle.height + Theme.gap
        width: root.width
        height: Math.min(root.openHeight, implicitHeight)
        visible: root.open

        Label {
            visible: root.page.Predefined.Count === 0
            centered: true
            color: Theme.quiet
            text: Texts.get("team_chat_no_phrases")
            Layout.fillWidth: true
        }
        RepeaterGrid {
            model: root.page.Predefined
            lastOnRight: true

            delegate: BaseButton {
                id: phrase

                required property var row
                required property int index

                objectName: "pm-" + (index + 1)
                text: row.text
                padding: Theme.gap
                color: Theme.well
                borderColor: root.borderColors[index % root.borderColors.length]
                onClicked: root.page.SendMessage(index)

                contentItem: RichLabel {
                    markup: phrase.text
                    centered: true
                    font.pixelSize: Theme.bodySize - 1
                    font.weight: Font.Bold
                }
            }
        }
    }

    Behavior on implicitHeight { NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic } }
}
