pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The buttons of an AnswerList, in one column or more.
//
// They stand in a positioner and not in a layout. A layout keeps the items that it arranged until its next polish, but
// a layout above it can resize it before that: when the next question replaces the buttons while its page is hidden
// and the page shows again in the same frame, it would measure buttons that have been deleted.
Item {
    id: root

    required property RowModel answers
    property string selectedGlyph: Icons.lock
    // Names the buttons by their place, from "answer-1" on, and not by their answer.
    property bool numbered: false
    property int columns: 1
    readonly property int rows: Math.ceil(buttons.count / columns)
    readonly property real cellWidth: (width - (columns - 1) * Theme.gap) / columns
    // Side by side, the buttons are as tall as the tallest, and share the height that the grid is given.
    readonly property real tallest: Math.max(0, ...buttons.heights)
    readonly property real cellHeight: Math.max(tallest, (height - (rows - 1) * Theme.gap) / Math.max(1, rows))

    signal chosen(int index)

    // The sound comes second, so that starting it never counts against a player's time.
    function choose(index: int) {
        chosen(index);
        Sounds.play("Button");
    }

    implicitWidth: columns * Theme.touch + (columns - 1) * Theme.gap
    implicitHeight: columns > 1 ? rows * tallest + Math.max(0, rows - 1) * Theme.gap : grid.implicitHeight
    Layout.fillWidth: true
    Layout.fillHeight: false

    Grid {
        id: grid
        width: root.width
        columns: root.columns
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        MeasuredRepeater {
            id: buttons
            model: root.answers

            AnswerButton {
                required property int index

                width: root.cellWidth
                height: root.columns > 1 ? root.cellHeight : implicitHeight
                selectedGlyph: root.selectedGlyph
                objectName: root.numbered ? "answer-" + (index + 1) : row.name
                sound: ""
                onClicked: root.choose(index)
            }
        }
    }
}
