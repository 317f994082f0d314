import QtQuick
import QtQuick.Layouts
import Tovrik.Device
import Tovrik.Ui

Rectangle {
    id: root

    required property WebPage page

    objectName: "WebView"
    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            implicitHeight: Theme.rowHeight
            color: Theme.sky
            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.gap

                Heading {
                    oneLine: true
                    text: browser.title
                    color: Theme.ink
                    font.pixelSize: Theme.bodySize
                    Layout.fillWidth: true
                }
                SecondaryButton {
                    objectName: "Done"
                    compact: true
                    text: Texts.get("base_btn_quit")
                    onClicked: root.page.Close()
                }
            }
        }
        Browser {
            id: browser
            url: root.page.Url
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
