import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The leader of an auction, or else my offer or the start price.
PersonRow {
    id: root

    required property var row

    objectName: row.hasLeader ? "LeadingUser" : "MyOrStartOffer"
    visible: row.priceTitle !== ""
    implicitHeight: Theme.control
    radius: Theme.radius - Theme.tight
    color: Theme.well
    hasAvatar: row.hasLeader
    avatarUrl: row.avatarUrl
    name: row.hasLeader ? row.leader : row.priceTitle
    detail: row.hasLeader ? row.priceTitle : ""

    Amount {
        objectName: "Price"
        visible: text !== ""
        currency: "diamond"
        text: root.row.price
        size: Theme.headingSize
        // Two fifths of the row at most, so that a long price shrinks and leaves the leader's name readable.
        Layout.fillWidth: true
        Layout.minimumWidth: Math.min(implicitWidth, root.width * 0.4)
        Layout.maximumWidth: Math.min(implicitWidth, root.width * 0.4)
    }
    Icon {
        visible: root.row.price === ""
        text: Icons.lock
        color: Theme.quiet
        Layout.rightMargin: Theme.tight
    }
}
