import QtQuick
import Tovrik.Ui

DialogView {
    id: root

    required property ConnectionErrorPopup page

    objectName: "ConnectionErrorPopup"
    title: Texts.get("connection_overlay_title")
    titleColor: Theme.orange

    EmptyState {
        picture: "offline"
        text: Texts.get("connection_overlay_text")
    }

    buttons: PrimaryButton {
        objectName: "Reload"
        glyph: Icons.refresh
        text: Texts.get("connection_overlay_reload")
        onClicked: root.page.DidTapReload()
    }
}
