import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The head of a card, in the colour of its state: the kind of auction, and its countdown or how it ended.
Rectangle {
    id: root

    required property var row

    implicitHeight: Math.max(36, line.implicitHeight + Theme.gap)
    radius: Theme.radius - Theme.tight
    color: Theme[row.color]
    Layout.fillWidth: true

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 1.5 * Theme.gap
        anchors.rightMargin: 1.5 * Theme.gap
        spacing: Theme.gap - 2

        Caption {
            objectName: "Type"
            text: Texts.get("auction_item_type_" + root.row.type)
            color: Theme.ink
            font.weight: Font.Bold
        }
        Item { Layout.fillWidth: true }
        Icon {
            objectName: "TimerItems"
            visible: root.row.active
            text: Icons.clock
            size: Theme.bodySize
            color: Theme.ink
        }
        Caption {
            visible: !root.row.active && !root.row.finished
            text: Texts.get("auction_item_upcoming")
            color: Theme.ink
        }
        Heading {
            objectName: "Timer"
            text: root.row.timer
            color: Theme.ink
            font.pixelSize: Theme.bodySize
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
        }
    }
}
