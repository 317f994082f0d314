import QtQuick
import Tovrik.Ui

Item {
    required property LoaderPopup page

    objectName: "LoaderPopup"
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Texts.get("base_loading")

    Spinner {
        anchors.centerIn: parent
        size: 56
    }
}
