import QtQuick

Item {
    id: root

    readonly property real first: cells.itemAt(0)?.implicitHeight ?? 0
    readonly property real tallest: {
        let most = 0;
        for (let index = 0; index < cells.count; ++index)
            most = Math.max(most, cells.itemAt(index).implicitHeight);
        return most;
    }
    // An arrow function in a binding is part of the binding.
    readonly property var heights: [0, 1].map(index => cells.itemAt(index)?.implicitHeight ?? 0)
    // And so is a function.
    readonly property var widths: [0, 1].map(function (index) { return cells.itemAt(index)?.implicitWidth ?? 0; })
    property real measured: 0

    function measure() {
        measured = cells.itemAt(0)?.implicitHeight ?? 0;
    }

    height: cells.itemAt(0).height // itemAt() in a comment is no call
    onWidthChanged: measure()
    Component.onCompleted: {
        if (cells.count > 0)
            measured = cells.itemAt(0).implicitHeight;
    }

    Repeater {
        id: cells
        model: 3
        onItemAdded: (index, item) => root.measured = cells.itemAt(index).implicitHeight
        // What Qt.binding() is given is a binding, in a handler too.
        onItemRemoved: (index, item) => {
            root.measured = cells.itemAt(0)?.implicitHeight ?? 0;
            item.y = Qt.binding(() => cells.itemAt(0).height);
            item.x = Qt.binding(function () {
                return cells.itemAt(0).width;
            });
        }

        Item {
            y: parent.childAt(0, 0)?.height ?? 0
        }
    }
}
