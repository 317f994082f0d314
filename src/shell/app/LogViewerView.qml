pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.App
import Tovrik.Ui

PageView {
    id: root

    required property LogViewer page

    objectName: "LogViewer"
    title: Texts.get("log_viewer_title")
    onBack: page.Close()

    actions: IconButton {
        objectName: "Refresh"
        glyph: Icons.refresh
        text: Texts.get("log_viewer_refresh")
        onClicked: root.page.Open()
    }

    RowList {
        id: list
        rows: root.page.Lines
        spacing: Theme.tight
        emptyText: Texts.get("log_viewer_no_data")

        delegate: Card {
            id: line

            required property var row

            width: list.rowWidth
            padding: Theme.gap
            radius: Theme.gap

            Caption {
                text: line.row.text
                color: line.row.isProblem ? Theme.orange : Theme.quiet
                Layout.fillWidth: true
            }
        }
    }
}
