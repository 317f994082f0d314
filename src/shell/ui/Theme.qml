pragma Singleton
import QtQuick

QtObject {
    readonly property color background: "#03193F"
    readonly property color well: "#07214F"
    readonly property color card: "#0F2D62"
    readonly property color raised: "#1B4183"
    readonly property color outline: "#3A62A6"
    readonly property color text: "#FFFFFF"
    readonly property color quiet: "#B8C9E8"
    readonly property color sky: "#67AEF4"
    readonly property color honey: "#FFC233"
    readonly property color right: "#4CD68A"
    readonly property color wrong: "#FF8577"
    readonly property color purple: "#C3A6FF"
    readonly property color orange: "#FFA14A"
    readonly property color silver: "#D5DEEE"
    // Text and icons on any of the bright fills.
    readonly property color ink: background
    readonly property color scrim: "#CC010B1F"
    readonly property color black: "#000000"
    readonly property color clear: "transparent"

    readonly property string fontFamily: "Manrope"
    readonly property string iconFamily: "FontAwesome"
    readonly property int captionSize: 12
    readonly property int bodySize: 15
    readonly property int headingSize: 18
    readonly property int titleSize: 24
    readonly property int displaySize: 36

    readonly property int tight: 4
    readonly property int gap: 8
    readonly property int margin: 16
    readonly property int wide: 24
    readonly property int radius: 16
    readonly property int line: 2
    readonly property int touch: 48
    readonly property int control: 52
    readonly property int rowHeight: 64
    readonly property int iconSize: 20
    readonly property int illustration: 128
    // Content stays this narrow in a wide window.
    readonly property int maxWidth: 480

    readonly property int quick: 100
    readonly property int fade: 200
    readonly property int slow: 600
}
