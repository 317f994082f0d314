import QtQuick
import QtQuick.Layouts
import Tovrik.Auth
import Tovrik.Ui

// The frame of a step: a picture that takes the room left over, a title, a line of text, the children and `buttons`.
FocusScope {
    id: root

    required property AuthPage page
    default property alias content: fields.data
    property alias buttons: footer.data
    property alias art: halo.data
    property alias picture: drawing.name
    property alias title: heading.text
    property alias text: explanation.text
    readonly property real artSize: halo.width

    focus: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollColumn {
            spacing: Theme.gap

            Item {
                implicitHeight: Theme.rowHeight
                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle {
                    id: halo
                    anchors.centerIn: parent
                    width: Math.min(parent.height, 2 * Theme.illustration)
                    height: width
                    radius: width / 2
                    color: Theme.card

                    Picture {
                        id: drawing
                        anchors.centerIn: parent
                        size: halo.width * 0.88
                        transformOrigin: Item.Bottom

                        SequentialAnimation on rotation {
                            running: drawing.visible && drawing.name !== ""
                            loops: Animation.Infinite

                            NumberAnimation { to: 2; duration: 3 * Theme.slow; easing.type: Easing.InOutSine }
                            NumberAnimation { to: -2; duration: 3 * Theme.slow; easing.type: Easing.InOutSine }
                        }
                    }
                }
            }
            Title {
                id: heading
                centered: true
                Layout.fillWidth: true
            }
            Label {
                id: explanation
                objectName: "StepText"
                centered: true
                color: Theme.quiet
                Layout.fillWidth: true
            }
            ColumnLayout {
                id: fields
                spacing: Theme.gap
                Layout.fillHeight: false
                Layout.topMargin: Theme.gap
            }
        }
        ColumnLayout {
            id: footer
            spacing: Theme.gap
            Layout.fillHeight: false
            Layout.margins: Theme.margin
            Layout.topMargin: 0
        }
    }
}
