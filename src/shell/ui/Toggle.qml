import QtQuick
import QtQuick.Layouts

// A switch, or a check box when `box`. It only shows `on`: a click asks the screen to flip it.
BaseButton {
    id: root

    property bool on
    property bool box: false

    sound: "Button_OnOff"
    horizontalPadding: Theme.tight
    scale: 1
    Layout.fillWidth: true
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    contentItem: RowLayout {
        spacing: 1.5 * Theme.gap
        layoutDirection: root.box ? Qt.RightToLeft : Qt.LeftToRight

        Label {
            text: root.text
            Layout.fillWidth: true
        }
        Rectangle {
            implicitWidth: root.box ? 28 : 48
            implicitHeight: 28
            radius: root.box ? Theme.gap : height / 2
            color: root.on ? Theme.right : Theme.well
            border.width: root.on ? 0 : Theme.line
            border.color: Theme.outline

            Icon {
                anchors.centerIn: parent
                visible: root.box && root.on
                text: Icons.check
                size: Theme.bodySize
                color: Theme.ink
            }
            Rectangle {
                visible: !root.box
                x: root.on ? 24 : 4
                y: 4
                width: 20
                height: 20
                radius: 10
                color: root.on ? Theme.ink : Theme.quiet

                Behavior on x { NumberAnimation { duration: Theme.quick } }
            }
        }
    }
}
