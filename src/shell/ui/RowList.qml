import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// Recycled rows with their loading and empty looks. A delegate is `rowWidth` wide and takes `row` and `index`.
ListView {
    id: root

    required property RowModel rows
    property alias emptyText: empty.text
    property alias emptyPicture: empty.picture
    readonly property real rowWidth: width - leftMargin - rightMargin

    model: rows
    reuseItems: true
    clip: true
    spacing: Theme.gap
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    bottomMargin: Theme.margin
    currentIndex: -1
    keyNavigationEnabled: false
    activeFocusOnTab: true
    // Also for a short list, which can be pulled for its next page.
    flickableDirection: Flickable.VerticalFlick
    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.role: Accessible.List
    onVerticalOvershootChanged: if (verticalOvershoot > 0 && moving) rows.PulledPastEnd()
    Keys.onUpPressed: aids.scrollBy(-Theme.rowHeight)
    Keys.onDownPressed: atYEnd ? rows.PulledPastEnd() : aids.scrollBy(Theme.rowHeight)

    ScrollAids {
        id: aids
        view: root

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: wheel => {
                if (wheel.angleDelta.y < 0 && root.atYEnd)
                    root.rows.PulledPastEnd();
                wheel.accepted = false;
            }
        }
        Spinner {
            objectName: "Loading"
            x: (parent.width - width) / 2
            y: root.rows.Count > 0 ? parent.height - height - Theme.gap : (parent.height - height) / 2
            visible: root.rows.IsLoading
        }
        EmptyState {
            id: empty
            objectName: "NoItems"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.wide
            size: Math.max(Theme.touch, Math.min(Theme.illustration, root.height / 2))
            visible: root.rows.NoItems
        }
    }
}
