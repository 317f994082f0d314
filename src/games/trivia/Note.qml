import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// A sentence beside a small drawing.
RowLayout {
    property alias picture: drawing.name
    property alias text: label.text

    spacing: 1.5 * Theme.gap
    Layout.fillHeight: false

    Picture {
        id: drawing
        size: Theme.touch
    }
    Label {
        id: label
        Layout.fillWidth: true
    }
}
