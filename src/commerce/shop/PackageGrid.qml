pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The packages of one kind, three to a row.
Flow {
    id: root

    required property RowModel rows
    // The pictures of what is bought and of what it is paid with; real money has none.
    required property string goods
    property string currency

    signal buy(int index)

    visible: rows.Count > 0
    spacing: Theme.gap
    Layout.fillWidth: true

    Repeater {
        model: root.rows

        PackageTile {
            width: Math.floor((root.width - 2 * root.spacing) / 3)
            goods: root.goods
            currency: root.currency
            onClicked: root.buy(index)
        }
    }
}
