import QtQuick
import QtQuick.Layouts
import Tovrik.Profile
import Tovrik.Social
import Tovrik.Ui

PageView {
    id: root

    required property SupportPopup page

    objectName: "SupportPopup"
    title: Texts.get("support_popup_title")
    onBack: page.Close()

    ChatView {
        objectName: "List"
        rows: root.page.List
        emptyPicture: "support"
        emptyText: Texts.get("support_popup_empty")
    }
    Card {
        objectName: "AwaitingReply"
        visible: root.page.NextToWrite === SupportPopup.Support
        padding: 1.5 * Theme.gap
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap

        RowLayout {
            spacing: 1.5 * Theme.gap

            Picture {
                name: "support"
                size: Theme.touch
            }
            Label {
                text: Texts.get("support_popup_waiting")
                color: Theme.quiet
                Layout.fillWidth: true
            }
        }
    }
    RowLayout {
        objectName: "InputHolder"
        visible: root.page.NextToWrite === SupportPopup.Mine
        spacing: Theme.gap
        Layout.fillHeight: false
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap

        TextField {
            objectName: "MessageInput"
            caption: Texts.get("support_popup_input")
            text: root.page.MessageInput
            onTextEdited: root.page.MessageInput = text
            onAccepted: root.page.SendMessage_OnClick()
        }
        IconButton {
            objectName: "SendMessage"
            color: Theme.honey
            glyph: Icons.send
            glyphColor: Theme.ink
            text: Texts.get("support_popup_send")
            onClicked: root.page.SendMessage_OnClick()
        }
    }
}
