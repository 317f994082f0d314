import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// A step of the survey that is no question: a picture, two texts, an amount of tokens if any, and its controls below.
ScrollColumn {
    default property alias controls: footer.data
    property alias picture: drawing.name
    property alias title: heading.text
    property alias text: label.text
    property alias amount: tokens.text

    Item { Layout.fillHeight: true }
    Picture {
        id: drawing
        size: Window.height < 700 ? Theme.illustration : 200
        Layout.alignment: Qt.AlignHCenter
    }
    Title {
        id: heading
        centered: true
        Layout.fillWidth: true
    }
    Label {
        id: label
        centered: true
        color: Theme.quiet
        Layout.fillWidth: true
    }
    Amount {
        id: tokens
        objectName: "Tokens"
        visible: text !== ""
        size: Theme.displaySize
        color: Theme.honey
        Layout.alignment: Qt.AlignHCenter
    }
    Item { Layout.fillHeight: true }
    ColumnLayout {
        id: footer
        spacing: Theme.gap
        Layout.fillHeight: false
    }
}
