pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The buttons of an AnswerList, in one column or more.
GridLayout {
    id: root

    required property RowModel answers
    property string selectedGlyph: Icons.lock

    signal chosen(int index)

    columns: 1
    rowSpacing: Theme.gap
    columnSpacing: Theme.gap
    Layout.fillHeight: false

    Repeater {
        model: root.answers

        AnswerButton {
            required property int index

            selectedGlyph: root.selectedGlyph
            onClicked: root.chosen(index)
        }
    }
}
