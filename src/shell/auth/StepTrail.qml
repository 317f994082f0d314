pragma ComponentBehavior: Bound
import QtQuick
import Tovrik.Auth
import Tovrik.Ui

// How far the wizard has come: a bee hops from stop to stop and leaves honey behind.
Item {
    id: root

    required property int step
    readonly property int last: AuthPage.INVITATIONS
    property real place: step

    implicitHeight: Theme.touch
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Texts.get("auth_progress", { step: step + 1, count: last + 1 })

    Behavior on place { NumberAnimation { duration: Theme.slow + Theme.fade; easing.type: Easing.InOutSine } }

    Meter {
        id: track
        anchors.centerIn: parent
        width: root.width - bee.width
        height: Theme.tight
        value: root.place / root.last

        Repeater {
            model: root.last + 1

            Rectangle {
                required property int index

                anchors.verticalCenter: track.verticalCenter
                x: track.width * index / root.last - radius
                width: 1.5 * Theme.gap
                height: width
                radius: width / 2
                color: index <= root.place ? Theme.honey : Theme.outline
            }
        }
    }
    Picture {
        id: bee
        x: track.width * track.value
        y: (root.height - height) / 2 - Theme.tight - Theme.gap * Math.abs(Math.sin(root.place * Math.PI))
        name: "joker"
        size: Theme.displaySize
    }
}
