import QtQuick
import Tovrik.Ui

// One screen of the stack: fades it in and out, slides a page, punches a dialog, and keeps input from what lies below.
FocusScope {
    id: root

    required property AnyScreen screen
    readonly property bool open: screen.IsOpen
    readonly property bool isPage: screen.Shape === AnyScreen.Page
    readonly property bool isDialog: screen.Shape === AnyScreen.Dialog
    // From 0, hidden, to 1, shown.
    property real presence: 0
    // A page above needs its fade to end before this one may stop being drawn.
    property real cover: screen.IsCovered ? 1 : 0
    readonly property bool moving: fade.running || punch.running
    // A prepared view is drawn once under everything else, so that its shaders and glyphs are ready when it opens.
    property int framesToRehearse: 2
    readonly property bool rehearsing: screen.IsPrepared && !open && presence === 0 && framesToRehearse > 0

    function animate() {
        fade.stop();
        if (screen.IsAbrupt) {
            presence = open ? 1 : 0;
            return;
        }
        if (open && screen.IsPrepared) {
            presence = 1;
            framesToRehearse = 0;
            return;
        }
        fade.to = open ? 1 : 0;
        fade.start();
        if (open && isDialog)
            punch.restart();
    }

    z: rehearsing ? -1 : screen.Depth
    visible: rehearsing || (open || presence > 0) && !screen.IsBuried && !(screen.IsCovered && cover === 1)
    focus: screen.IsInteractive && screen.Shape !== AnyScreen.Banner
    opacity: rehearsing ? 1 : presence
    onOpenChanged: animate()
    Component.onCompleted: animate()

    Behavior on cover { NumberAnimation { duration: 2 * Theme.fade } }

    Connections {
        target: root.rehearsing ? root.Window.window : null

        function onAfterAnimating() {
            --root.framesToRehearse;
        }
    }
    NumberAnimation {
        id: fade
        target: root
        property: "presence"
        duration: Theme.fade
        easing.type: Easing.OutQuad
    }
    SequentialAnimation {
        id: punch

        NumberAnimation { target: frame; property: "scale"; from: 1; to: 1.2; duration: Theme.fade / 3 }
        NumberAnimation { target: frame; property: "scale"; to: 0.95; duration: Theme.fade / 3 }
        NumberAnimation { target: frame; property: "scale"; to: 1; duration: Theme.fade / 3 }
    }

    // The second tap of a double tap must not fall through a screen that is fading out.
    MouseArea {
        anchors.fill: parent
        enabled: root.isPage || root.isDialog
    }
    Rectangle {
        anchors.fill: parent
        visible: root.isDialog
        color: Theme.scrim
    }
    Item {
        id: frame
        width: root.width
        height: root.height
        y: root.isPage ? Math.round(100 * (1 - root.presence)) : 0

        ScreenView {
            objectName: "Frame"
            anchors.fill: parent
            screen: root.screen
            wanted: !root.screen.IsRetired && (root.open || root.presence > 0 || root.screen.IsPrepared)
            // Only the top screen is enabled, so neither pointer nor keyboard reaches one below it.
            enabled: root.screen.IsInteractive
            focus: true
            scale: root.isDialog && !root.open ? 1.5 - root.presence / 2 : 1
        }
    }
}
