import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// Its children follow the texts "shop_section_<name>_title" and "shop_section_<name>_text".
ColumnLayout {
    id: root

    required property string name

    spacing: Theme.gap
    // As wide as the page: were it as wide as its packages, their width would follow its own, and never settle.
    Layout.fillWidth: true
    Layout.fillHeight: false

    ColumnLayout {
        spacing: 0

        Heading { text: Texts.get("shop_section_" + root.name + "_title") }
        Caption {
            text: Texts.get("shop_section_" + root.name + "_text")
            Layout.fillWidth: true
        }
    }
}
