import QtQuick
import Tovrik.App
import Tovrik.Ui

Brand {
    id: root

    required property SceneLoader page

    objectName: "LoadingScreen"

    Meter {
        width: parent.width
        value: root.page.Slider
    }
    Caption {
        anchors.centerIn: parent
        text: root.page.ProgressText
    }
}
