import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The bubbles of a ChatList. It rests on the last message, also when it is resized, and a new message slides in. Every
// bubble is built, since only then is the end known exactly.
Flickable {
    id: root

    required property RowModel rows
    property alias emptyText: empty.text
    property alias emptyPicture: empty.picture
    // How much of the newest message is still below the view.
    property real lag: 0
    readonly property real restingY: Math.max(0, contentHeight - height - lag)

    contentHeight: bubbles.height
    clip: true
    activeFocusOnTab: true
    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.role: Accessible.List
    Keys.onUpPressed: aids.scrollBy(-Theme.rowHeight)
    Keys.onDownPressed: aids.scrollBy(Theme.rowHeight)
    onRestingYChanged: if (!dragging) contentY = restingY

    Column {
        id: bubbles
        x: Theme.margin
        width: root.width - 2 * Theme.margin
        topPadding: Theme.gap
        bottomPadding: Theme.gap
        spacing: Theme.gap

        Repeater {
            model: root.rows
            onItemAdded: (index, item) => {
                slide.from = item.height + bubbles.spacing;
                slide.restart();
            }

            ChatBubble {}
        }
    }
    NumberAnimation {
        id: slide
        target: root
        property: "lag"
        to: 0
        duration: 2 * Theme.fade
        easing.type: Easing.InOutCubic
    }
    ScrollAids {
        id: aids
        view: root

        Spinner {
            objectName: "Loading"
            anchors.centerIn: parent
            visible: root.rows.IsLoading
        }
        EmptyState {
            id: empty
            objectName: "NoMessages"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.wide
            size: Math.max(Theme.touch, Math.min(Theme.illustration, root.height / 2))
            visible: root.rows.NoItems && !root.rows.IsLoading
        }
    }
}
