pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Social
import Tovrik.Ui

PageView {
    id: root

    required property UserSearch page

    objectName: "UserSearch"
    title: page.Title
    onBack: page.Close()

    RichLabel {
        objectName: "Description"
        markup: root.page.Description
        color: Theme.quiet
        Layout.fillWidth: true
        Layout.margins: Theme.margin
        Layout.topMargin: 0
        Layout.bottomMargin: Theme.gap
    }
    SearchBar {
        caption: Texts.get("user_search_input")
        text: root.page.SearchInput
        onEdited: root.page.SearchInput = text
        onSearch: root.page.Search()
    }
    RowList {
        id: list
        objectName: "Users"
        rows: root.page.Users
        emptyPicture: "bear-question"
        emptyText: Texts.get("user_search_no_results")

        delegate: PersonRow {
            id: user

            required property var row
            required property int index

            objectName: row.name
            width: list.rowWidth
            name: row.username
            avatarUrl: row.avatarUrl

            SecondaryButton {
                objectName: "Invite"
                compact: true
                glyph: Icons.userAdd
                text: Texts.get("user_search_invite_btn")
                onClicked: root.page.Invite_OnClick(user.index)
            }
        }

        EmptyState {
            objectName: "SearchHint"
            parent: list
            anchors.centerIn: parent
            width: list.width - 2 * Theme.wide
            visible: root.page.ShowsHint
            picture: root.page.Picture
            text: Texts.get("user_search_hint")
        }
    }
}
