import QtQuick

// A Repeater that keeps the implicit heights of its items, in its order.
//
// A binding runs again only when a property that it read changes, and a Repeater's items are reached through a
// function, itemAt(), which is no such property: a binding that measured them would follow the count alone, and a model
// reset in place to as many rows keeps the count. So the items are measured again after each change of the model, and
// whenever an item's implicit height changes.
//
// Within a change the count is already the model's new one while items still come and go one by one, and each new
// list of heights makes whatever sizes the rows from it run again: measured at each item, a change of n rows would cost
// n² of that. So the items are measured once all of them are there, at the last item that a change adds, or when the
// count changes after a change that only takes items away.
Repeater {
    id: root

    // Set here only.
    property var heights: []
    // The items that it holds now. Set here only.
    property int held: 0

    function measure() {
        if (held !== count)
            return;
        const measured = [];
        for (let index = 0; index < count; ++index)
            measured.push(itemAt(index)?.implicitHeight ?? 0);
        heights = measured;
    }

    onItemAdded: (index, item) => {
        ++held;
        item.implicitHeightChanged.connect(root.measure);
        measure();
    }
    onItemRemoved: (index, item) => {
        --held;
        item.implicitHeightChanged.disconnect(root.measure);
    }
    // Rows removed, a reset to no rows, or the model taken away: no item comes after.
    onCountChanged: {
        if (heights.length !== count)
            measure();
    }
}
