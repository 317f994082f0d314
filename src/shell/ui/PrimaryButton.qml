import QtQuick
import QtQuick.Layouts

// The one honey-coloured main action of a screen.
BaseButton {
    id: root

    property string glyph
    // The picture of a currency, in place of a glyph.
    property string currency
    property color textColor: Theme.ink
    // As small as a touch target, and as wide as its text: for rows and cards.
    property bool compact: false
    readonly property int textSize: compact ? Theme.bodySize - 1 : Theme.bodySize + 1

    color: Theme.honey
    implicitHeight: Math.max(compact ? Theme.touch : Theme.control, implicitContentHeight + Theme.margin)
    horizontalPadding: compact ? 1.5 * Theme.gap : Theme.margin
    Layout.fillWidth: !compact

    contentItem: RowLayout {
        spacing: 0

        Item { Layout.fillWidth: true }
        Icon {
            visible: root.glyph !== ""
            text: root.glyph
            size: root.textSize
            color: root.textColor
            Layout.rightMargin: Theme.gap
        }
        Picture {
            visible: root.currency !== ""
            name: root.currency
            size: Theme.wide
            Layout.rightMargin: Theme.tight
        }
        Heading {
            text: root.text
            centered: true
            color: root.textColor
            font.pixelSize: root.textSize
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
        }
        Item { Layout.fillWidth: true }
    }
}
