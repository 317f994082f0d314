import QtQuick

Label {
    font.pixelSize: Theme.headingSize
    font.weight: Font.ExtraBold
}
