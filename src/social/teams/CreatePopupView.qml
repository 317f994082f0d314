import QtQuick
import QtQuick.Layouts
import Tovrik.Teams
import Tovrik.Ui

PageView {
    id: root

    required property CreatePopup page

    objectName: "CreatePopup"
    title: Texts.get("team_create_title")
    onBack: page.Close()

    ScrollColumn {
        EmptyState {
            picture: "team"
            size: 160
            text: Texts.get("team_create_text")
        }
        TextField {
            objectName: "NameInput"
            caption: Texts.get("team_create_name")
            text: root.page.NameInput
            onTextEdited: root.page.NameInput = text
            onAccepted: root.page.Create_OnClick()
        }
        Item { Layout.fillHeight: true }
        PrimaryButton {
            objectName: "Create"
            text: Texts.get("team_create_title")
            onClicked: root.page.Create_OnClick()
        }
    }
}
