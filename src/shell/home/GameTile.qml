import QtQuick
import QtQuick.Layouts
import Tovrik.Home
import Tovrik.Ui

BaseButton {
    id: root

    // A GamePage.Tile.
    required property int shown
    property string picture
    property string subtitle
    property string noDataText
    property string playText: Texts.get("home_tile_apply")
    property color accent

    enabled: shown !== GamePage.NoData
    color: Theme.card
    padding: 1.5 * Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.maximumHeight: 200

    contentItem: RowLayout {
        spacing: Theme.margin

        Rectangle {
            implicitWidth: 112
            implicitHeight: 96
            radius: 1.5 * Theme.gap
            color: Theme.raised
            opacity: root.shown === GamePage.NoData ? 0.45 : 1
            Layout.fillHeight: true

            Picture {
                anchors.centerIn: parent
                name: root.picture
                size: 96
            }
        }
        ColumnLayout {
            spacing: Theme.tight
            Layout.fillHeight: false

            Heading {
                text: root.text
                Layout.fillWidth: true
            }
            RichLabel {
                objectName: "Subtitle"
                markup: root.shown === GamePage.NoData ? root.noDataText : root.subtitle
                color: Theme.quiet
                font.pixelSize: Theme.bodySize - 1
                Layout.fillWidth: true
            }
            Chip {
                objectName: ["NoData", "PlayBtn", "Applied", "Limit"][root.shown]
                visible: root.shown !== GamePage.NoData
                implicitHeight: 32
                glyph: ["", Icons.play, Icons.check, Icons.lock][root.shown]
                text: ["", root.playText, Texts.get("home_tile_applied"), Texts.get("home_tile_limit")][root.shown]
                color: [Theme.quiet, root.accent, Theme.right, Theme.quiet][root.shown]
                Layout.topMargin: Theme.tight
            }
        }
    }
}
