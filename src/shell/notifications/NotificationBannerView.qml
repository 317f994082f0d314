import QtQuick
import QtQuick.Layouts
import Tovrik.Notifications
import Tovrik.Ui

Item {
    id: root

    required property NotificationBanner page
    property bool arrived: false

    Component.onCompleted: arrived = true

    BaseButton {
        id: banner
        objectName: "NotificationBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.arrived && root.page.IsOpen ? Theme.gap : -height
        width: Math.min(root.width, Theme.maxWidth) - 2 * Theme.gap
        padding: 1.5 * Theme.gap
        color: Theme.sky
        text: root.page.BannerText
        Accessible.role: Accessible.AlertMessage
        onClicked: root.page.ClickedBanner()

        Behavior on y { NumberAnimation { duration: Theme.fade; easing.type: Easing.OutQuad } }

        contentItem: RowLayout {
            spacing: 1.5 * Theme.gap

            Icon {
                text: Icons.bell
                color: Theme.ink
            }
            Label {
                objectName: "BannerText"
                text: banner.text
                color: Theme.ink
                font.weight: Font.Bold
                maximumLineCount: 4
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}
