import QtQuick
import Tovrik.App
import Tovrik.Ui

Brand {
    required property Splash page

    objectName: "Splash"

    // Most starts are over before it would show.
    Spinner {
        anchors.centerIn: parent
        delay: Theme.slow
    }
}
