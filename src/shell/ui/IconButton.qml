import QtQuick

// Its `text` is not drawn, but is what a screen reader says.
BaseButton {
    id: root

    required property string glyph
    property color glyphColor: Theme.text

    color: Theme.card
    radius: height / 2

    contentItem: Icon {
        text: root.glyph
        size: Theme.headingSize
        color: root.glyphColor
    }
}
