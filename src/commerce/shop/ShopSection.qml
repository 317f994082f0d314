import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// Its children follow the texts "shop_section_<name>_title" and "shop_section_<name>_text".
ColumnLayout {
    id: root

    required property string name

    spacing: Theme.gap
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
