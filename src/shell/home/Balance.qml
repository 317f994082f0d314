import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// One balance on a pill.
Rectangle {
    property alias currency: amount.currency
    property alias text: amount.text

    implicitWidth: amount.implicitWidth + Theme.margin
    implicitHeight: 32
    radius: height / 2
    color: Theme.card
    Layout.fillWidth: true

    Amount {
        id: amount
        anchors.centerIn: parent
        size: Theme.bodySize - 2
    }
}
