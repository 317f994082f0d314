import QtQuick
import Tovrik.Ui

// The yes and the no of an invitation or a request.
Row {
    id: root

    signal accept
    signal deny

    spacing: Theme.gap

    IconButton {
        objectName: "Deny"
        color: Theme.raised
        glyph: Icons.close
        glyphColor: Theme.wrong
        text: Texts.get("team_btn_deny")
        onClicked: root.deny()
    }
    IconButton {
        objectName: "Accept"
        color: Theme.right
        glyph: Icons.check
        glyphColor: Theme.ink
        text: Texts.get("team_btn_accept")
        onClicked: root.accept()
    }
}
