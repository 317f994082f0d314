import QtQuick
import QtQuick.Layouts
import Tovrik.Trivia
import Tovrik.Ui

Card {
    id: root

    required property QuizPage page

    objectName: "JokerPanel"
    Layout.fillHeight: true

    Item { Layout.fillHeight: true }
    Picture {
        name: "jokers-pile"
        Layout.alignment: Qt.AlignHCenter
    }
    Title {
        text: Texts.get("quiz_joker_title")
        centered: true
        Layout.fillWidth: true
    }
    Label {
        text: Texts.get("quiz_joker_text")
        centered: true
        color: Theme.quiet
        Layout.fillWidth: true
    }
    Item { Layout.fillHeight: true }
    SecondaryButton {
        objectName: "Buy"
        glyph: Icons.shop
        text: Texts.get("quiz_joker_buy")
        onClicked: root.page.JokerInfoBuy_OnClick()
    }
    TextButton {
        objectName: "Hide"
        text: Texts.get("base_btn_not_now")
        onClicked: root.page.JokerInfoToggle_OnClick()
    }
}
