pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The packages of one kind, three to a row. The flow is as wide as the layout makes this item, and never as wide as
// its packages: they take their width from it, so its width would chase its own and never settle.
Item {
    id: root

    required property RowModel rows
    // The pictures of what is bought and of what it is paid with; real money has none.
    required property string goods
    property string currency

    signal buy(int index)

    visible: rows.Count > 0
    implicitHeight: flow.height
    Layout.fillWidth: true

    Flow {
        id: flow

        width: root.width
        spacing: Theme.gap

        Repeater {
            model: root.rows

            PackageTile {
                width: Math.max(0, Math.floor((flow.width - 2 * flow.spacing) / 3))
                goods: root.goods
                currency: root.currency
                onClicked: root.buy(index)
            }
        }
    }
}
