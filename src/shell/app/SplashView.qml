import QtQuick
import Tovrik.App
import Tovrik.Ui

Brand {
    required property Splash page

    objectName: "Splash"

    Spinner { anchors.centerIn: parent }
}
