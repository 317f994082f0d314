pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Avatar
import Tovrik.Ui

DialogView {
    id: root

    required property UserAvatarPopup page

    objectName: "UserAvatarPopup"
    title: Texts.get("avatar_popup_title")
    hasClose: true
    onClose: page.Close()

    buttons: PrimaryButton {
        objectName: "Save"
        sound: ""
        text: Texts.get("base_btn_save")
        onClicked: root.page.SaveImage()
    }

    SecondaryButton {
        objectName: "upload_avatar"
        sound: ""
        glyph: Icons.camera
        text: Texts.get("avatar_popup_upload")
        onClicked: root.page.UplodImage()
    }
    Item {
        id: content

        readonly property int tile: Math.max(Theme.touch, (width - 3 * grid.spacing) / 4)

        objectName: "Content"
        // Three rows while loading, so that the dialog does not jump.
        implicitHeight: root.page.Avatars.IsLoading ? 3 * tile + 2 * grid.spacing : grid.height
        Layout.fillWidth: true

        Spinner {
            anchors.centerIn: parent
            visible: root.page.Avatars.IsLoading
        }
        Grid {
            id: grid
            columns: 4
            spacing: Theme.gap

            Repeater {
                model: root.page.Avatars

                AvatarImage {
                    required property var row
                    required property int index

                    objectName: "avatar_" + row.Name
                    width: content.tile
                    height: content.tile
                    text: Texts.get("avatar_popup_item", { number: index + 1 })
                    url: row.Url
                    selected: root.page.Selected === index
                    onClicked: root.page.OnAvatarItemClick(index)
                }
            }
        }
    }
}
