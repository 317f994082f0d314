import QtQuick
import QtQuick.Layouts
import Tovrik.Games
import Tovrik.Ui

// The head of a question that is won by speed: the running time, its children, and a way out once there is one.
RowLayout {
    id: root

    default property alias content: middle.data
    required property AnswerTimer timer
    property alias canLeave: leaveButton.visible

    signal leave

    spacing: 1.5 * Theme.gap
    Layout.fillHeight: false

    CountdownRing {
        size: 80
        text: root.timer.Text
        fill: root.timer.Fill
        urgent: root.timer.Urgent
    }
    ColumnLayout {
        id: middle
        spacing: 0
    }
    IconButton {
        id: leaveButton
        objectName: "Leave"
        glyph: Icons.close
        text: Texts.get("base_btn_quit")
        onClicked: root.leave()
    }
}
