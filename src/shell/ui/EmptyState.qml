import QtQuick
import QtQuick.Layouts

ColumnLayout {
    property alias picture: drawing.name
    property alias size: drawing.size
    property alias text: label.text

    spacing: Theme.gap
    Layout.fillHeight: false

    Picture {
        id: drawing
        name: "empty"
        Layout.alignment: Qt.AlignHCenter
    }
    Label {
        id: label
        centered: true
        color: Theme.quiet
        Layout.fillWidth: true
    }
}
