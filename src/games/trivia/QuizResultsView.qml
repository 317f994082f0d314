import QtQuick
import QtQuick.Layouts
import Tovrik.Trivia
import Tovrik.Ui

PageView {
    id: root

    required property QuizResults page

    objectName: "QuizResults"
    title: Texts.get("quiz_results_title")
    backGlyph: Icons.close
    onBack: page.Close()

    Card {
        id: summary
        objectName: root.page.IsWinner ? "WinHolder" : "InfoHolder"
        spacing: Theme.tight
        Layout.fillHeight: !root.page.HasList
        Layout.margins: Theme.margin
        Layout.topMargin: 0

        Item { Layout.fillHeight: true }
        Picture {
            id: mascot
            name: root.page.IsWinner ? "bear-happy" : "trophy"
            size: root.page.HasList ? root.height / 6 : 220
            Layout.alignment: Qt.AlignHCenter

            Picture {
                anchors.centerIn: parent
                z: -1
                visible: root.page.IsWinner
                width: summary.width - Theme.margin
                name: "confetti"
                size: mascot.size * 1.2
            }
        }
        Title {
            text: root.page.IsWinner ? Texts.get("quiz_results_win_title") : Texts.get("quiz_results_info_title")
            centered: true
            Layout.fillWidth: true
        }
        Label {
            text: root.page.IsWinner ? Texts.get("quiz_results_win_text") : Texts.get("quiz_results_info_text")
            centered: true
            color: Theme.quiet
            Layout.fillWidth: true
        }
        Amount {
            objectName: "WinAward"
            visible: root.page.IsWinner
            currency: "diamond"
            text: root.page.WinAward
            color: Theme.honey
            size: Theme.displaySize
            Layout.alignment: Qt.AlignHCenter
        }
        Item { Layout.fillHeight: true }
    }
    Heading {
        objectName: "ListGOTitle"
        visible: root.page.HasList
        text: root.page.IsWinner ? Texts.get("quiz_results_other_winners") : Texts.get("quiz_results_winners")
        Layout.leftMargin: Theme.margin
        Layout.bottomMargin: Theme.gap
    }
    PlayerList {
        objectName: "ListGO"
        visible: root.page.HasList
        rows: root.page.List
    }
}
