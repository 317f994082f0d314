import QtQuick
import QtQuick.Layouts
import Tovrik.Games
import Tovrik.Ui

// One kind of challenge: playable, waiting for an opponent, or used up.
Card {
    id: root

    required property var row
    readonly property color accent: ({ blue: Theme.sky, green: Theme.right, yellow: Theme.honey,
                                       purple: Theme.purple })[row.card]
    readonly property string picture: ({ blue: "bear-question", green: "joker", yellow: "tokens-pile",
                                         purple: "crown" })[row.card]

    signal play

    objectName: "Type_" + row.card
    padding: 1.5 * Theme.gap
    Layout.preferredWidth: Theme.touch
    Layout.fillHeight: true

    RowLayout {
        Layout.fillHeight: false

        Heading {
            text: Texts.get("challenges_type_" + root.row.card)
            color: root.accent
            font.pixelSize: Theme.bodySize
            Layout.fillWidth: true
        }
        Caption {
            objectName: "Limit"
            text: root.row.limit
            font.weight: Font.Bold
        }
    }
    Item {
        implicitHeight: Theme.touch
        Layout.fillWidth: true
        Layout.fillHeight: true

        Picture {
            objectName: "HiveTree"
            anchors.centerIn: parent
            visible: !root.row.waiting
            name: root.picture
            size: Math.min(parent.height, 96)
            opacity: root.row.spent ? 0.4 : 1
        }
        RowLayout {
            objectName: "Score"
            anchors.centerIn: parent
            visible: root.row.waiting

            AnswerMark { correct: root.row.mine.correct }
            Heading { text: root.row.mine.correct ? root.row.mine.time : Texts.get("answer_mark_incorrect") }
        }
    }
    RichLabel {
        objectName: "ProfitInfo"
        markup: root.row.profit
        centered: true
        color: Theme.quiet
        font.pixelSize: Theme.captionSize + 1
        Layout.fillWidth: true
    }
    PrimaryButton {
        id: playButton
        objectName: "PlayBtn"
        visible: !root.row.waiting && !root.row.spent
        compact: true
        color: root.accent
        glyph: Icons.play
        text: root.row.hasStake ? Texts.get("challenges_type_stake", { stake: root.row.stake })
                                : Texts.get("home_tile_play")
        horizontalPadding: Theme.tight
        Layout.fillWidth: true
        onClicked: root.play()
    }
    Card {
        objectName: root.row.waiting ? "WaitForOponent" : "LimitReach"
        visible: !playButton.visible
        color: Theme.well
        padding: Theme.tight
        Layout.minimumHeight: Theme.touch

        Caption {
            text: Texts.get(root.row.waiting ? "challenges_type_waiting" : "challenges_type_limit")
            centered: true
            font.weight: Font.Bold
            Layout.fillWidth: true
        }
    }
}
