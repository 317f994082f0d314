import QtQuick
import Tovrik.Ui

// One message, as tall as its text: the user's own at the right, everyone else's at the left.
Item {
    id: root

    required property var row
    readonly property bool mine: row.mine
    readonly property real padding: 1.5 * Theme.gap
    readonly property real widestText: width - 2 * (avatar.size + Theme.gap + padding)

    objectName: row.name
    width: parent ? parent.width : 0
    height: bubble.height

    Avatar {
        id: avatar
        x: root.mine ? root.width - width : 0
        y: root.height - height
        size: 36
        url: root.row.avatarUrl
    }
    Rectangle {
        id: bubble
        x: root.mine ? avatar.x - Theme.gap - width : avatar.width + Theme.gap
        width: Math.max(from.visible ? from.width : 0, message.width) + 2 * root.padding
        height: message.y + message.height + Theme.gap
        radius: Theme.radius
        color: root.mine ? Theme.sky : Theme.raised

        // The corner that points at the sender.
        Rectangle {
            x: root.mine ? bubble.width - width : 0
            y: bubble.height - height
            width: Theme.radius
            height: Theme.radius
            radius: Theme.tight
            color: bubble.color
        }
        Caption {
            id: from
            objectName: "FromText"
            x: root.padding
            y: Theme.gap
            width: Math.min(Math.ceil(implicitWidth), root.widestText)
            visible: !root.mine && text !== ""
            oneLine: true
            text: root.row.from
            color: Theme.honey
            font.weight: Font.Bold
        }
        RichLabel {
            id: message
            objectName: "MessageText"
            x: root.padding
            y: Theme.gap + (from.visible ? from.height : 0)
            width: Math.min(Math.ceil(implicitWidth), root.widestText)
            markup: root.row.text
            color: root.mine ? Theme.ink : Theme.text
        }
    }
}
