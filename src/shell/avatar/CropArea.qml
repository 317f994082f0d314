import QtQuick
import Tovrik.Avatar
import Tovrik.Ui

// The photo under its frame. It follows a drag, a pinch, the wheel, the arrow keys, plus and minus.
Rectangle {
    id: root

    required property ImageCropper cropper
    readonly property real side: Math.max(Theme.touch, Math.min(width, height) - 2 * Theme.wide)
    readonly property real keyStep: 0.05
    readonly property real zoomStep: 1.15

    color: Theme.black
    clip: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Graphic
    Accessible.name: Texts.get("avatar_crop_area")
    Keys.onLeftPressed: cropper.Pan(keyStep, 0)
    Keys.onRightPressed: cropper.Pan(-keyStep, 0)
    Keys.onUpPressed: cropper.Pan(0, keyStep)
    Keys.onDownPressed: cropper.Pan(0, -keyStep)
    Keys.onReturnPressed: cropper.Crop_OnClick()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal)
            cropper.ZoomTo(cropper.Zoom * zoomStep);
        else if (event.key === Qt.Key_Minus)
            cropper.ZoomTo(cropper.Zoom / zoomStep);
    }

    Item {
        anchors.centerIn: parent
        width: root.side
        height: root.side

        PhotoItem {
            image: root.cropper.Photo
            x: root.cropper.Place.x * root.side
            y: root.cropper.Place.y * root.side
            scale: root.cropper.Place.width * root.side / Math.max(1, width)
            transformOrigin: Item.TopLeft
        }
        // Its border dims all that lies outside the frame.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -border.width
            color: Theme.clear
            border.width: Math.max(root.width, root.height)
            border.color: Theme.scrim
        }
        // The part that a round avatar shows.
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.clear
            opacity: 0.7
            border.width: Theme.line
            border.color: Theme.text
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -border.width
            radius: Theme.tight
            color: Theme.clear
            border.width: Theme.line + 1
            border.color: root.activeFocus ? Theme.honey : Theme.outline
        }
    }
    PinchArea {
        anchors.fill: parent
        onPinchUpdated: pinch => root.cropper.ZoomTo(root.cropper.Zoom * pinch.scale / pinch.previousScale)

        MouseArea {
            property real lastX
            property real lastY

            function follow(x: real, y: real) {
                lastX = x;
                lastY = y;
            }

            anchors.fill: parent
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onPressed: {
                root.forceActiveFocus();
                follow(mouseX, mouseY);
            }
            onPositionChanged: {
                root.cropper.Pan((mouseX - lastX) / root.side, (mouseY - lastY) / root.side);
                follow(mouseX, mouseY);
            }
            onWheel: wheel => root.cropper.ZoomTo(root.cropper.Zoom * Math.pow(root.zoomStep, wheel.angleDelta.y / 120))
        }
    }
}
