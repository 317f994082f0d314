pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.News
import Tovrik.Ui

PageView {
    id: root

    required property News page

    objectName: "News"
    title: Texts.get("news_title")
    onBack: page.Close()

    RowLayout {
        spacing: Theme.margin
        Layout.fillHeight: false
        Layout.margins: Theme.margin
        Layout.topMargin: 0

        Picture {
            name: "news"
            size: 72
        }
        Label {
            text: Texts.get("news_intro")
            color: Theme.quiet
            Layout.fillWidth: true
        }
    }
    RowList {
        id: list
        objectName: "NewsList"
        rows: root.page.List
        emptyText: Texts.get("news_no_data")

        delegate: NewsListItem {
            required property int index

            width: list.rowWidth
            expanded: root.page.ExpandedRow === index
            onToggled: root.page.Item_OnClick(index)
        }
    }
}
