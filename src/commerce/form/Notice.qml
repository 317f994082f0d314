import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// A sentence on a bright card.
Card {
    id: root

    property alias text: label.text
    property alias glyph: icon.text

    color: Theme.orange
    padding: 1.5 * Theme.gap

    RowLayout {
        spacing: 1.5 * Theme.gap

        Icon {
            id: icon
            visible: text !== ""
            text: Icons.warning
            color: Theme.ink
        }
        Label {
            id: label
            color: Theme.ink
            font.weight: Font.Bold
            Layout.fillWidth: true
        }
    }
}
