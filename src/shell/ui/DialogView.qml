import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// The frame of a dialog: a card in the middle with a title band. Its children stack and scroll; `buttons` stay below.
Item {
    id: root

    default property alias content: body.content
    property alias buttons: footer.data
    property alias title: heading.text
    property color titleColor: Theme.sky
    property bool hasClose: false
    // For a dialog that spends: the second half of the double tap that opened it must not land on a button.
    property bool guarded: false

    signal close

    Timer {
        id: guard
        running: root.guarded
        interval: 2 * Theme.fade
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(root.width, Theme.maxWidth) - 2 * Theme.wide
        height: Math.min(column.implicitHeight, root.height - 2 * Theme.wide)
        radius: Theme.wide
        color: Theme.card
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        ColumnLayout {
            id: column
            anchors.fill: parent
            spacing: 0

            Rectangle {
                visible: root.title !== "" || root.hasClose
                implicitHeight: Math.max(Theme.touch, heading.implicitHeight + Theme.margin)
                radius: Theme.radius
                color: root.titleColor
                Layout.fillWidth: true
                Layout.margins: Theme.gap
                Layout.bottomMargin: 0

                Heading {
                    id: heading
                    objectName: "DialogTitle"
                    anchors.centerIn: parent
                    width: parent.width - 2 * (root.hasClose ? Theme.touch : Theme.margin)
                    centered: true
                    color: Theme.ink
                }
                IconButton {
                    objectName: "Close"
                    anchors.right: parent.right
                    visible: root.hasClose
                    glyph: Icons.close
                    glyphColor: Theme.ink
                    color: Theme.clear
                    text: Texts.get("base_btn_quit")
                    onClicked: root.close()
                }
            }
            ScrollColumn { id: body }
            ColumnLayout {
                id: footer
                visible: children.length > 0
                enabled: !guard.running
                spacing: Theme.gap
                Layout.fillHeight: false
                Layout.margins: Theme.margin
                Layout.topMargin: 0
            }
        }
    }
}
