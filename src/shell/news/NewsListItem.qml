import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

Card {
    id: root

    required property var row
    property bool expanded

    signal toggled

    objectName: row.name
    padding: 0
    spacing: 0
    border.width: expanded ? Theme.line : 0
    border.color: Theme.sky

    BaseButton {
        objectName: "TitleText"
        text: root.row.title.replace(/<[^>]*>/g, "")
        padding: Theme.margin
        scale: 1
        Layout.fillWidth: true
        onClicked: root.toggled()

        contentItem: RowLayout {
            spacing: 1.5 * Theme.gap

            RichLabel {
                markup: root.row.title
                font.pixelSize: Theme.bodySize + 1
                font.weight: Font.Bold
                Layout.fillWidth: true
            }
            Chip {
                visible: text !== ""
                glyph: Icons.clock
                text: root.row.date
                color: Theme.well
                textColor: Theme.quiet
            }
            Icon {
                text: Icons.down
                size: Theme.bodySize
                color: Theme.sky
                rotation: root.expanded ? 180 : 0

                Behavior on rotation { NumberAnimation { duration: Theme.fade } }
            }
        }
    }
    Item {
        visible: implicitHeight > 0
        implicitHeight: root.expanded ? body.height + Theme.margin : 0
        clip: true
        Layout.fillWidth: true

        Behavior on implicitHeight { NumberAnimation { duration: Theme.fade; easing.type: Easing.OutQuad } }

        RichLabel {
            id: body
            objectName: "ContentText"
            x: Theme.margin
            width: root.width - 2 * Theme.margin
            markup: root.row.content
            color: Theme.quiet
            lineHeight: 1.1
        }
    }
}
