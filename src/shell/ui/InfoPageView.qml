import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

PageView {
    id: root

    required property InfoPage page

    objectName: "InfoPage"
    title: Texts.get(page.TextKey + "_title")
    onBack: page.Close()

    ScrollColumn {
        Picture {
            name: root.page.Picture
            Layout.alignment: Qt.AlignHCenter
        }
        Card {
            RichLabel {
                markup: Texts.get(root.page.TextKey + "_text")
                lineHeight: 1.1
                Layout.fillWidth: true
            }
        }
        Item { Layout.fillHeight: true }
    }
}
