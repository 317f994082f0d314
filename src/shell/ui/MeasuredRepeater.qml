import QtQuick

// A Repeater that keeps the implicit heights of its items, in its order.
//
// A binding runs again only when a property that it read changes, and a Repeater's items are reached through a
// function, itemAt(), which is no such property: a binding that measured them would follow the count alone, and a model
// reset in place to as many rows keeps the count. So the items are measured again whenever one comes or goes, the count
// changes, or an item's implicit height does.
Repeater {
    id: root

    // Set here only.
    property var heights: []

    function measure() {
        const measured = [];
        for (let index = 0; index < count; ++index)
            measured.push(itemAt(index)?.implicitHeight ?? 0);
        heights = measured;
    }

    onItemAdded: (index, item) => {
        item.implicitHeightChanged.connect(root.measure);
        measure();
    }
    onItemRemoved: (index, item) => {
        item.implicitHeightChanged.disconnect(root.measure);
        measure();
    }
    onCountChanged: measure()
}
