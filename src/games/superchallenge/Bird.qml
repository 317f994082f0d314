import QtQuick
import Tovrik.Games

Mascot {
    property bool happy: false
    property bool sad: false

    objectName: "Bird"
    pictures: ["bird", "bird-happy", "bird-sad"]
    pose: happy ? 1 : sad ? 2 : 0
}
