import QtQuick
import QtQuick.Layouts
import Tovrik.Trivia
import Tovrik.Ui

PageView {
    id: root

    required property QuizBreakInfo page

    objectName: "QuizBreakInfo"
    title: Texts.get("home_quiz_title")
    backGlyph: Icons.down
    onBack: page.Close()

    ScrollColumn {
        objectName: ["Intro", "Outro", "Interlude"][root.page.Shown]

        Item { Layout.fillHeight: true }
        Picture {
            id: host
            name: ["bear-question", "bear-happy", "bear"][root.page.Shown]
            size: 200
            Layout.alignment: Qt.AlignHCenter
        }
        Card {
            padding: Theme.wide

            Chip {
                text: [Texts.get("quiz_break_intro"), Texts.get("quiz_break_outro"), Texts.get("quiz_break_interlude")][root.page.Shown]
                color: [Theme.honey, Theme.right, Theme.purple][root.page.Shown]
                Layout.alignment: Qt.AlignHCenter
            }
            RichLabel {
                markup: root.page.Text
                centered: true
                font.pixelSize: Theme.headingSize
                Layout.fillWidth: true
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.bottomMargin: Theme.rowHeight
        }
    }
    NumberAnimation {
        id: entrance
        target: host
        property: "scale"
        from: 0.7
        to: 1
        duration: Theme.slow
        easing.type: Easing.OutBack
        running: true
    }
    Connections {
        target: root.page

        function onOpened() {
            entrance.restart();
        }
    }
}
