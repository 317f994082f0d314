pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The first three places, the winner in the middle.
Item {
    id: root

    required property RowModel places

    // A layout keeps the last height of an item whose implicit height falls to 0.
    visible: places.Count > 0
    implicitHeight: 176

    Repeater {
        model: root.places

        Card {
            id: place

            required property var row
            required property int index
            // The index is -1 while a place is being removed.
            readonly property int step: Math.max(0, index)

            objectName: "Place_" + (index + 1)
            x: [1, 0, 2][step] * (width + Theme.gap)
            y: root.height - height
            width: (root.width - 2 * Theme.gap) / 3
            height: [176, 156, 144][step]
            padding: Theme.gap
            spacing: 0
            color: row.mine ? Theme.raised : Theme.card
            border.width: row.mine ? Theme.line : 0
            border.color: Theme.sky

            Chip {
                glyph: place.step === 0 ? Icons.trophy : ""
                text: (place.step + 1) + "."
                color: [Theme.honey, Theme.silver, Theme.orange][place.step]
                Layout.alignment: Qt.AlignHCenter
            }
            Avatar {
                url: place.row.avatarUrl
                size: [72, 56, 48][place.step]
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                text: place.row.name
                oneLine: true
                centered: true
                font.pixelSize: Theme.captionSize + 1
                font.weight: Font.Bold
                Layout.fillWidth: true
            }
            Amount {
                currency: "diamond"
                text: place.row.award
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
