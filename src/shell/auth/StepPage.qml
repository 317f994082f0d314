import QtQuick
import Tovrik.Auth
import Tovrik.Ui

// Holds one step's view while it is in sight. A step comes in from the right and leaves to the left.
Loader {
    id: root

    required property AuthPage page
    required property int step
    required property string view
    readonly property bool shown: page.ActiveStep === step && page.IsStepShown
    readonly property bool inSight: shown || opacity > 0

    function load() {
        setSource(inSight ? view : "", { page: page });
    }

    x: (shown ? 1 : -1) * Math.round((1 - opacity) * Theme.illustration)
    width: parent.width
    height: parent.height
    opacity: shown ? 1 : 0
    enabled: shown
    focus: shown
    onInSightChanged: load()
    Component.onCompleted: if (!item) load()

    Behavior on opacity {
        NumberAnimation {
            duration: root.page.IsStepShown ? 1.5 * Theme.fade : Theme.slow
            easing.type: root.page.IsStepShown ? Easing.OutCubic : Easing.InCubic
        }
    }
}
