import QtQuick
import QtQuick.Layouts

// The bar that holds Tab buttons, which share it evenly.
//
// They stand in a positioner and not in a layout, so that a Repeater may make them: see RepeaterGrid.
Rectangle {
    default property alias tabs: row.data

    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.card
    Layout.fillWidth: true

    Row {
        id: row

        // The shown tabs, without the Repeater that may have made them.
        readonly property int shown: {
            let count = 0;
            for (let index = 0; index < visibleChildren.length; ++index) {
                if (visibleChildren[index].isTab)
                    ++count;
            }
            return count;
        }

        anchors.fill: parent
        spacing: 0
        onChildrenChanged: {
            for (let index = 0; index < children.length; ++index) {
                const child = children[index];
                if (!child.isTab)
                    continue;
                child.width = Qt.binding(() => row.width / Math.max(1, row.shown));
                child.y = Qt.binding(() => (row.height - child.height) / 2);
            }
        }
    }
}
