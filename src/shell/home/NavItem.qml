import QtQuick
import QtQuick.Layouts
import Tovrik.Home
import Tovrik.Ui

BaseButton {
    id: root

    required property Home home
    required property string key
    property string glyph
    readonly property bool active: home.CurrentPage === key

    objectName: "Nav_" + key
    sound: "Tab_Click"
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: Theme.touch
    Accessible.role: Accessible.PageTab
    Accessible.selected: active
    onClicked: home.ShowPage_OnClick(key)

    contentItem: Column {
        topPadding: Theme.gap
        spacing: 2

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.active ? 56 : 32
            height: 32
            radius: height / 2
            color: root.active ? Theme.sky : Theme.card

            Behavior on width { NumberAnimation { duration: Theme.fade; easing.type: Easing.OutBack } }

            Icon {
                anchors.centerIn: parent
                text: root.glyph
                size: Theme.headingSize
                color: root.active ? Theme.ink : Theme.quiet
            }
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.text
            color: root.active ? Theme.text : Theme.quiet
            font.weight: Font.Bold
        }
    }
}
