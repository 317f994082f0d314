import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// A card of settings under a heading.
Card {
    property alias title: heading.text

    spacing: 0

    Heading {
        id: heading
        color: Theme.sky
        Layout.fillWidth: true
        Layout.leftMargin: Theme.tight
        Layout.bottomMargin: Theme.tight
    }
}
