pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The buttons of an AnswerList, in one column or more.
GridLayout {
    id: root

    required property RowModel answers
    property string selectedGlyph: Icons.lock
    // Names the buttons by their place, from "answer-1" on, and not by their answer.
    property bool numbered: false

    signal chosen(int index)

    // The sound comes second, so that starting it never counts against a player's time.
    function choose(index: int) {
        chosen(index);
        Sounds.play("Button");
    }

    columns: 1
    rowSpacing: Theme.gap
    columnSpacing: Theme.gap
    Layout.fillHeight: false

    Repeater {
        model: root.answers

        AnswerButton {
            required property int index

            selectedGlyph: root.selectedGlyph
            objectName: root.numbered ? "answer-" + (index + 1) : row.name
            sound: ""
            onClicked: root.choose(index)
        }
    }
}
