import QtQuick

Label {
    color: Theme.quiet
    font.pixelSize: Theme.captionSize
}
