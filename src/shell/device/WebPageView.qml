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
                    text: (content.item as Browser)?.title ?? ""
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
        // The engine starts with the first browser that is made.
        Loader {
            id: content
            active: root.page.Refusal === ""
            visible: active
            sourceComponent: Browser {}
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Binding {
            target: content.item
            property: "url"
            value: root.page.Url
        }
        ScrollColumn {
            objectName: "WebRefusal"
            visible: !content.active

            Item { Layout.fillHeight: true }
            Picture {
                name: "bear-sad"
                Layout.alignment: Qt.AlignHCenter
            }
            Heading {
                centered: true
                text: root.page.RefusalTitle
                Layout.fillWidth: true
            }
            Label {
                centered: true
                color: Theme.quiet
                // The font would join the dashes of the option into one.
                font.preferShaping: false
                text: root.page.Refusal
                Layout.fillWidth: true
            }
            Item { Layout.fillHeight: true }
        }
    }
}
