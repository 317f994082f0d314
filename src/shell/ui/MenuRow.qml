import QtQuick
import QtQuick.Layouts

// An entry that leads to another screen, with a picture or a glyph.
BaseButton {
    id: root

    property string picture
    property string glyph
    property string detail

    color: Theme.card
    padding: 1.5 * Theme.gap
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + 2 * padding)
    Layout.fillWidth: true

    contentItem: RowLayout {
        spacing: 1.5 * Theme.gap

        Picture {
            name: root.picture
            size: 40

            Icon {
                anchors.centerIn: parent
                text: root.glyph
                color: Theme.sky
            }
        }
        ColumnLayout {
            spacing: 0

            Heading {
                text: root.text
                font.pixelSize: Theme.bodySize
                Layout.fillWidth: true
            }
            Caption {
                visible: text !== ""
                text: root.detail
                Layout.fillWidth: true
            }
        }
        Icon {
            text: Icons.next
            size: Theme.bodySize
            color: Theme.quiet
        }
    }
}
