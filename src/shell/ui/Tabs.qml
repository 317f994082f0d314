import QtQuick
import QtQuick.Layouts

// The bar that holds Tab buttons.
Rectangle {
    default property alias tabs: row.data

    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.card
    Layout.fillWidth: true

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
    }
}
