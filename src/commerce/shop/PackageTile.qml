pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The first three tiles of a list show one, two and three of the goods, and the others a growing pile.
BaseButton {
    id: root

    required property var row
    required property int index
    required property string goods
    required property string currency
    readonly property bool piled: index > 2
    readonly property int pictureSize: piled ? Math.min(Theme.rowHeight, 34 + 6 * index) : 44 - 4 * index

    objectName: row.tile
    text: Texts.get("shop_tile_" + goods, { count: row.count, price: row.price })
    color: Theme.card
    padding: Theme.gap

    contentItem: ColumnLayout {
        spacing: Theme.tight

        // The middle one of three stands higher.
        Row {
            spacing: -1.5 * Theme.gap
            Layout.preferredHeight: Theme.rowHeight
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: root.piled ? 1 : root.index + 1

                Picture {
                    required property int index

                    y: (Theme.rowHeight - height - (index === 1 ? Theme.wide : 0)) / 2
                    name: root.piled ? root.goods + "s-pile" : root.goods
                    size: root.pictureSize
                }
            }
        }
        Heading {
            objectName: "Count"
            centered: true
            oneLine: true
            text: root.row.count
            // A long count shrinks rather than losing its digits.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
            Layout.fillWidth: true
        }
        Rectangle {
            implicitHeight: Theme.wide + Theme.gap
            radius: 1.5 * Theme.gap
            color: root.currency ? Theme.raised : Theme.right
            Layout.fillWidth: true

            Amount {
                objectName: "Price"
                anchors.centerIn: parent
                visible: root.currency !== ""
                currency: root.currency
                text: root.row.price
                size: Theme.bodySize - 1
            }
            Heading {
                objectName: "Price"
                anchors.fill: parent
                anchors.margins: Theme.tight
                visible: root.currency === ""
                centered: true
                oneLine: true
                text: root.row.price
                color: Theme.ink
                font.pixelSize: Theme.bodySize - 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.captionSize - 2
            }
        }
    }
}
