import QtQuick
import QtQuick.Layouts

// A column that scrolls when it must, and otherwise fills the view so that Layout.fillHeight works in it.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.margin

    implicitHeight: column.implicitHeight + 2 * padding
    contentHeight: Math.max(implicitHeight, height)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Layout.fillWidth: true
    Layout.fillHeight: true
    Keys.onUpPressed: aids.scrollBy(-Theme.rowHeight)
    Keys.onDownPressed: aids.scrollBy(Theme.rowHeight)
    activeFocusOnTab: implicitHeight > height || activeFocus

    ColumnLayout {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: root.contentHeight - 2 * root.padding
        spacing: Theme.margin
    }
    ScrollAids {
        id: aids
        view: root
    }
}
