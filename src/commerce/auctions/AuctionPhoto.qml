import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// One of an auction's photos, with the arrows that lead to the others.
Rectangle {
    id: root

    property alias url: photo.url
    property int current
    property int count

    signal previous
    signal next

    radius: Theme.radius - Theme.tight
    color: Theme.well
    Layout.fillWidth: true

    Picture {
        objectName: "DefaultImage"
        anchors.centerIn: parent
        visible: !photo.loaded
        name: "auction"
        size: 2 * Theme.touch
    }
    RemoteImage {
        id: photo
        objectName: "Image"
        anchors.fill: parent
        radius: root.radius
    }
    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        visible: root.count > 1

        IconButton {
            objectName: "PrevImage"
            glyph: Icons.back
            text: Texts.get("auction_item_photo_previous")
            onClicked: root.previous()
        }
        Item { Layout.fillWidth: true }
        IconButton {
            objectName: "NextImage"
            glyph: Icons.next
            text: Texts.get("auction_item_photo_next")
            onClicked: root.next()
        }
    }
    Chip {
        objectName: "PhotoNumber"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.tight
        visible: root.count > 1
        text: (root.current + 1) + "/" + root.count
        color: Theme.card
        textColor: Theme.text
    }
}
