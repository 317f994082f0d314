import QtQuick
import QtQuick.Layouts

ColumnLayout {
    component Section: Panel {}
    component Rows: Repeater { model: 2; Item {} }

    // Straight in a layout.
    Repeater {
        model: 3
        Item {}
    }
    // Through a component's default property, its root, an inline component and a named property.
    Panel {
        Repeater { model: 2; Item {} }
    }
    FramedPanel {
        Repeater { model: 2; Item {} }
    }
    Section {
        Repeater { model: 2; Item {} }
    }
    Panel {
        footer: [
            Repeater { model: 2; Item {} }
        ]
        // A property that goes to a positioner is safe, and so is all that follows.
        free: Repeater { model: 2; Item {} }
    }
    // A component that is itself a Repeater, from its own file or inline.
    Cells {}
    Rows {}
    Column {
        Repeater { model: 2; Item {} }
        Cells {}
    }
    ListView {
        model: 2
        delegate: Item {}
    }
    // Code and strings that read as objects when taken wrongly, straight in the layout.
    property string note: "Repeater { in a string }"
    property var pattern: /[{"]/
    function braces(text) {
        if (text === "}") { return { Repeater: 1 }; }
        return text.replace(/}'/g, "").split(/[\]"{]/).length / 2;
    }
    Column {
        function closes(text) { return /}/.test(text) ? "{" : '"'; }
        Repeater { model: 2; Item {} }
    }
    // Past all of them the reading still finds what is in the layout.
    Repeater { model: 2; Item {} }
}
