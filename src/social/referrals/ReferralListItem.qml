import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// A friend, the honey earned from them, and the progress towards the next gram.
PersonRow {
    id: root

    required property var row
    required property int index

    objectName: "referral_" + index
    place: row.place
    name: row.username
    avatarUrl: row.avatarUrl
    onRowChanged: growth.restart()

    ColumnLayout {
        spacing: 0
        Layout.fillWidth: false

        Amount {
            color: Theme.honey
            text: root.row.profit
            Layout.alignment: Qt.AlignRight
        }
        RowLayout {
            spacing: Theme.tight

            Meter {
                id: bar
                objectName: "ProgressImage"

                property real grown: 0

                implicitWidth: 44
                implicitHeight: 6
                value: Math.min(grown, root.row.progress)
            }
            Caption {
                text: root.row.progressText
                horizontalAlignment: Text.AlignRight
                Layout.minimumWidth: 28
            }
        }
    }
    SequentialAnimation {
        id: growth
        running: true

        PropertyAction { target: bar; property: "grown"; value: 0 }
        PauseAnimation { duration: Theme.fade }
        // A fortieth of the bar in each frame.
        NumberAnimation { target: bar; property: "grown"; from: 0; to: 1; duration: 40 * 1000 / 60 }
    }
}
