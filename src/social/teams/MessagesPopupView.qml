import QtQuick
import Tovrik.Social
import Tovrik.Teams
import Tovrik.Ui

PageView {
    id: root

    required property MessagesPopup page

    objectName: "MessagesPopup"
    title: page.TeamName
    onBack: page.Close()

    ChatView {
        objectName: "Messages"
        rows: root.page.List
        emptyPicture: "team"
        emptyText: Texts.get("team_chat_empty")
    }
    PhrasePanel {
        page: root.page
        openHeight: 0.45 * root.height
    }
}
