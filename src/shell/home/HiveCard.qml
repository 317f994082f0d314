import QtQuick
import QtQuick.Layouts
import Tovrik.Home
import Tovrik.Ui

// A budget as a hive that drains and drips.
Card {
    id: root

    required property Budget budget
    property alias title: heading.text
    property alias text: description.text
    readonly property bool empty: budget.Percent <= 0
    readonly property Falling honey: Falling {
        round: root.budget.Renders
        target: Math.max(0, Math.min(1, root.budget.Percent / 100))
        delay: 2200
        perSecond: 1.2
    }

    objectName: "Hive"
    visible: budget.Renders > 0
    padding: 1.5 * Theme.gap

    RowLayout {
        spacing: 1.5 * Theme.gap

        Picture {
            id: hive
            name: "hive-empty"
            size: 96

            // The skep spans the middle four fifths of its drawing.
            Item {
                anchors.bottom: parent.bottom
                width: hive.size
                height: hive.size * (0.1 + 0.8 * root.honey.level)
                clip: true

                Picture {
                    anchors.bottom: parent.bottom
                    name: "hive"
                    size: hive.size
                }
            }
            Picture {
                id: drop
                x: hive.size * 0.7
                name: "drop"
                size: Theme.margin
                opacity: 0
            }
        }
        ColumnLayout {
            spacing: Theme.tight

            RowLayout {
                Heading {
                    id: heading
                    font.pixelSize: Theme.bodySize
                    Layout.fillWidth: true
                }
                Heading {
                    objectName: "PercentText"
                    text: root.budget.PercentText
                    color: root.empty ? Theme.wrong : Theme.honey
                }
            }
            Caption {
                id: description
                visible: !refill.visible
                Layout.fillWidth: true
            }
            Caption {
                visible: refill.visible
                text: Texts.get("hive_empty_text")
                Layout.fillWidth: true
            }
            Chip {
                id: refill
                objectName: "TimerText"
                visible: text !== ""
                glyph: Icons.clock
                text: root.budget.TimerText
            }
        }
    }

    Timer {
        interval: 6000
        repeat: true
        running: root.visible && !root.empty
        onTriggered: {
            root.budget.SfxDrop();
            drip.restart();
        }
    }
    ParallelAnimation {
        id: drip

        NumberAnimation { target: drop; property: "y"; from: hive.size * 0.75; to: hive.size; duration: 300 }
        NumberAnimation { target: drop; property: "opacity"; from: 1; to: 0; duration: 300; easing.type: Easing.InExpo }
    }
}
