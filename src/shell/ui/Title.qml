import QtQuick

Heading {
    font.pixelSize: Theme.titleSize
}
