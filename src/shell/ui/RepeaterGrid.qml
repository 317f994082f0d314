import QtQuick
import QtQuick.Layouts

// The cells that a model makes, in columns of one width, every cell of a row as tall as the row's tallest, for use
// inside a layout. Its delegate declares `required property int index`, by which its cell is placed; one that does not
// is named in the log. Every cell takes its place, shown or not. Given more height than it needs, as with
// Layout.fillHeight, its rows share what is left.
//
// A Qt Quick layout must never hold items that a Repeater makes: it keeps the children that it arranged until its next
// polish, a layout above it can resize it before that, and it then measures items that have since been deleted. So
// this item places the cells itself, and only it is the layout's. Its height comes from the cells' implicit heights and
// not from their places, so that the layout never waits on the cells for a size that the cells wait on it for.
Item {
    id: root

    property alias model: cells.model
    property alias delegate: cells.delegate
    readonly property alias count: cells.count
    property int columns: 2
    property real rowSpacing: Theme.gap
    property real columnSpacing: Theme.gap
    // An odd last cell stands in the last column and not in the first.
    property bool lastOnRight: false
    readonly property int rowCount: Math.ceil(count / columns)
    readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
    readonly property var rowHeights: {
        const heights = new Array(rowCount).fill(0);
        cells.heights.forEach((height, index) => {
            const row = Math.floor(index / columns);
            if (row < rowCount)
                heights[row] = Math.max(heights[row], height);
        });
        return heights;
    }
    readonly property var shownHeights: {
        const spare = Math.max(0, height - implicitHeight) / Math.max(1, rowCount);
        return rowHeights.map(natural => natural + spare);
    }
    readonly property var rowTops: {
        const tops = [];
        let top = 0;
        for (const height of shownHeights) {
            tops.push(top);
            top += height + rowSpacing;
        }
        return tops;
    }

    function columnOf(index: int): int {
        const aloneInLastRow = index === count - 1 && index % columns === 0;
        return root.lastOnRight && aloneInLastRow ? columns - 1 : index % columns;
    }

    // With no cells it takes neither room nor spacing in the layout around.
    visible: count > 0
    implicitWidth: columns * Theme.touch + (columns - 1) * columnSpacing
    implicitHeight: rowHeights.reduce((sum, height) => sum + height, 0) + Math.max(0, rowCount - 1) * rowSpacing
    Layout.fillWidth: true
    Layout.fillHeight: false

    MeasuredRepeater {
        id: cells
        onItemAdded: (index, item) => {
            if (item.index === undefined)
                console.error(`${cells.delegate.url}: a delegate of RepeaterGrid declares no "required property int index"`);
            item.x = Qt.binding(() => root.columnOf(item.index) * (root.cellWidth + root.columnSpacing));
            item.y = Qt.binding(() => root.rowTops[Math.floor(item.index / root.columns)] ?? 0);
            item.width = Qt.binding(() => root.cellWidth);
            item.height = Qt.binding(() => root.shownHeights[Math.floor(item.index / root.columns)] ?? 0);
        }
    }
}
