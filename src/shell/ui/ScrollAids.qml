import QtQuick

// What every scrolling view shares: a position mark, and the focused control kept in sight.
Item {
    id: root

    required property Flickable view
    readonly property Item focused: Window.activeFocusItem

    function scrollBy(distance: real) {
        const top = view.originY - view.topMargin;
        const bottom = view.originY + view.contentHeight + view.bottomMargin - view.height;
        view.contentY = Math.max(top, Math.min(view.contentY + distance, bottom));
    }

    function reveal() {
        let ancestor = focused;
        while (ancestor && ancestor !== view.contentItem)
            ancestor = ancestor.parent;
        if (!ancestor || focused.parent === view.contentItem && !focused.activeFocusOnTab)
            return;
        const top = focused.mapToItem(view, 0, 0).y - Theme.margin;
        const below = top + focused.height + 2 * Theme.margin - view.height;
        scrollBy(top < 0 ? top : Math.max(0, below));
    }

    parent: view
    anchors.fill: parent
    onFocusedChanged: reveal()
    onHeightChanged: reveal()

    Rectangle {
        x: root.width - width
        y: root.view.visibleArea.yPosition * root.height
        width: 3
        height: root.view.visibleArea.heightRatio * root.height
        radius: width / 2
        visible: root.view.visibleArea.heightRatio < 0.99
        color: Theme.outline
    }
}
