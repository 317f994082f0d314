import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

BaseButton {
    id: root

    required property var row
    property string selectedGlyph: Icons.lock
    readonly property bool marked: row.correct || row.incorrect
    readonly property bool filled: marked || row.selected

    objectName: row.name
    text: row.text
    padding: 1.5 * Theme.gap
    implicitHeight: Math.max(56, implicitContentHeight + 2 * padding)
    color: row.correct ? Theme.right : row.incorrect ? Theme.wrong : row.selected ? Theme.sky
                                                                                  : row.active ? Theme.raised : Theme.well
    borderColor: row.clicked && !filled ? Theme.honey : Theme.clear

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon {
            objectName: root.row.correct ? "CorrectObject" : root.row.incorrect ? "IncorrectObject" : "SelectedObject"
            visible: root.filled
            text: root.row.correct ? Icons.check : root.row.incorrect ? Icons.close : root.selectedGlyph
            color: Theme.ink
        }
        Label {
            text: root.text
            centered: true
            color: root.filled ? Theme.ink : root.row.active ? Theme.text : Theme.quiet
            font.pixelSize: Theme.bodySize + 1
            font.weight: Font.Bold
            Layout.fillWidth: true
        }
        Chip {
            objectName: "PercentText"
            visible: text !== ""
            text: root.row.percent
            color: Theme.background
            textColor: [Theme.quiet, Theme.right, Theme.wrong][root.row.percentColor]
        }
    }
}
