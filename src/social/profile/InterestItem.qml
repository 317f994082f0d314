import QtQuick
import Tovrik.Ui

Toggle {
    id: root

    required property var row

    objectName: row.name
    text: row.text
    on: row.chosen
    leftPadding: Theme.touch - Theme.gap

    Icon {
        objectName: "IconText"
        width: Theme.wide + Theme.gap
        height: root.height
        text: root.row.glyph
        color: root.row.color || Theme.quiet
    }
}
