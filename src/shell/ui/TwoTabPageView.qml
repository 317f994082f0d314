pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

ColumnLayout {
    id: root

    required property TwoTabPage page

    spacing: 0

    Tabs {
        objectName: "TabsHolder"
        visible: root.page.HasFirstTab
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: 0

        Repeater {
            model: root.page.TabKeys

            Tab {
                required property int index
                required property string modelData

                objectName: modelData
                text: Texts.get(modelData)
                active: root.page.ActiveTab === index
                onClicked: root.page.Select(index)
            }
        }
    }
    ScreenView {
        screen: root.page.Content
        visible: true
    }
}
