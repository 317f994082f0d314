import QtQuick
import QtQuick.Layouts

// A number beside the picture of its currency: "token", "diamond", "joker", "swapper", "trophy" or "season".
RowLayout {
    id: root

    property string currency: "token"
    property alias text: label.text
    property alias color: label.color
    property int size: Theme.bodySize

    spacing: Theme.tight
    Layout.fillWidth: false
    Layout.fillHeight: false

    Picture {
        name: root.currency
        size: Math.round(root.size * 1.45)
    }
    // Where the row is short of room, a long number shrinks rather than losing digits.
    Heading {
        id: label
        oneLine: true
        font.pixelSize: root.size
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.min(root.size, Theme.captionSize)
        Layout.fillWidth: true
        Layout.maximumWidth: Math.ceil(implicitWidth)
    }
}
