import QtQuick

// The implicit heights of the items that a Repeater has made, in its order.
//
// A binding runs again only when a property that it read changes, and the items of a Repeater are reached through a
// function, itemAt(), which is no such property: a binding that measured them would follow the count alone, and a model
// reset in place to as many rows keeps the count. So they are measured again whenever an item comes or goes, the count
// changes, or an item's implicit height does.
QtObject {
    id: root

    required property Repeater repeater
    // Set here only.
    property var heights: []

    function measure() {
        const measured = [];
        for (let index = 0; index < repeater.count; ++index)
            measured.push(repeater.itemAt(index)?.implicitHeight ?? 0);
        heights = measured;
    }

    // The items made before the watch was connected.
    Component.onCompleted: measure()

    readonly property Connections watch: Connections {
        target: root.repeater

        function onItemAdded(index: int, item: Item) {
            item.implicitHeightChanged.connect(root.measure);
            root.measure();
        }
        function onItemRemoved(index: int, item: Item) {
            item.implicitHeightChanged.disconnect(root.measure);
            root.measure();
        }
        function onCountChanged() {
            root.measure();
        }
    }
}
