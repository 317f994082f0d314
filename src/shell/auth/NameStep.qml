import QtQuick
import QtQuick.Layouts
import Tovrik.Avatar
import Tovrik.Ui

StepView {
    id: root

    readonly property bool hasAvatar: page.Header.AvatarUrl !== ""

    objectName: "NameStep"
    title: Texts.get("auth_name_title")
    text: Texts.get("auth_name_text")

    art: BaseButton {
        id: portrait
        objectName: "UserImage"
        anchors.centerIn: parent
        width: Math.max(Theme.touch, root.artSize * 0.8)
        height: width
        padding: Theme.tight
        radius: width / 2
        color: root.hasAvatar ? Theme.honey : Theme.outline
        text: Texts.get("avatar_popup_title")
        onClicked: root.page.SetUserImage()

        contentItem: Avatar {
            size: portrait.availableWidth
            url: root.page.Header.AvatarUrl
        }

        AvatarBadge {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            size: portrait.width * 0.28
            glyph: root.hasAvatar ? Icons.edit : Icons.camera
        }
        TapPointer {
            objectName: "NoAvatar"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: portrait.height / 2 - Theme.gap
            z: 1
            visible: !root.hasAvatar
        }
    }
    buttons: NextButton {
        page: root.page
        ready: root.page.NameInput !== ""
    }

    TextField {
        objectName: "NameInput"
        focus: true
        caption: Texts.get("auth_name_input")
        text: root.page.NameInput
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onTextEdited: root.page.NameInput = text
        onAccepted: root.page.Next()
    }
    Caption {
        text: Texts.get("auth_name_input_bottom")
        Layout.fillWidth: true
        Layout.leftMargin: Theme.tight
    }
}
