import QtQuick
import Tovrik.Ui

// The emblem on the sky, with room for a sign of progress below.
Sky {
    default property alias progress: footer.data

    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "logo"
            size: 176
        }
        Title {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.get("app_name")
            color: Theme.honey
            font.pixelSize: Theme.displaySize
        }
        Item {
            id: footer
            width: 200
            height: Theme.touch
        }
    }
}
