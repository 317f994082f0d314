import QtQuick
import QtQuick.Layouts

ColumnLayout {
    component Section: Panel {}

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
    Column {
        Repeater { model: 2; Item {} }
    }
    ListView {
        model: 2
        delegate: Item {}
    }
    Item {
        function braces() { if (true) { return { Repeater: 1 }; } }
        Repeater { model: 2; Item {} }
    }
    Text { text: "Repeater { in a string }" }
}
