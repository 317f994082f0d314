import QtQuick
import Tovrik.Games

Mascot {
    required property BearCircle bear

    objectName: "Bear"
    pictures: ["bear-question", "bear-question", "bear-sad", "bear-happy"]
    pose: bear.State
    accessory: bear.BearTie ? "bear-tie" : ""
    opacity: pose === BearCircle.Hidden ? 0 : 1
}
