import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

BaseButton {
    id: root

    required property var row
    required property int index

    text: row.name + " " + row.amount
    color: Theme.card
    padding: Theme.gap
    rightPadding: 1.5 * Theme.gap
    Layout.fillWidth: true

    contentItem: PrizeSummary { prize: root.row }
}
