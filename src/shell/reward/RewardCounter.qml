pragma ComponentBehavior: Bound
import QtQuick
import Tovrik.Reward
import Tovrik.Ui

// A balance on a pill, and the icons of a reward on their way into it.
Rectangle {
    id: root

    required property RewardCollectingController reward
    // The icons burst from the middle of this item.
    required property Item from
    // They are drawn over everything in this one, which is usually the view's root.
    required property Item stage
    readonly property alias text: amount.text
    readonly property string currency: reward.Counter.ItemType === RewardItemDisplayer.DIAMONDS ? "diamond" : "token"

    objectName: "RewardCounter"
    implicitWidth: Math.max(96, amount.implicitWidth + Theme.wide)
    implicitHeight: 40
    radius: height / 2
    color: Theme.card
    onVisibleChanged: if (visible) reward.Counter.Refresh()
    Component.onCompleted: reward.Counter.Refresh()

    Amount {
        id: amount
        anchors.centerIn: parent
        currency: root.currency
        text: root.reward.Counter.ItemDisplay
    }
    Item {
        id: air
        parent: root.stage
        z: 1

        Repeater {
            model: root.reward.Icons

            RewardCollectingAnimation {
                required property var row

                name: row.value > 1 ? root.currency + "s-pile" : root.currency
                size: row.value > 1 ? Theme.control : Theme.displaySize
                duration: root.reward.FlightMilliseconds
                Component.onCompleted: fly(air.mapFromItem(root.from, root.from.width / 2, root.from.height / 2),
                                           air.mapFromItem(amount, Theme.gap, amount.height / 2))
            }
        }
    }
    Connections {
        function onLanded() { pulse.restart(); }

        target: root.reward
    }
    SequentialAnimation {
        id: pulse

        NumberAnimation { target: root; property: "scale"; from: 1; to: 1.1; duration: 1000; easing.type: Easing.OutElastic }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutBack }
    }
}
