import QtQuick
import QtQuick.Layouts
import Tovrik.Home
import Tovrik.Trivia
import Tovrik.Ui

PageView {
    id: root

    required property QuizPage page
    readonly property bool hasQuiz: page.Shown !== QuizPage.NoQuiz

    objectName: "QuizPage"
    title: Texts.get("home_quiz_title")
    onBack: page.Close()

    actions: [
        IconButton {
            objectName: "About"
            glyph: Icons.question
            text: Texts.get("quiz_info_title")
            onClicked: root.page.About_OnClick()
        },
        IconButton {
            objectName: "InfoBtn"
            visible: root.hasQuiz
            glyph: Icons.info
            text: Texts.get("quiz_rules_standard_title")
            onClicked: root.page.Info_OnClick()
        }
    ]

    BalanceBar {}
    ScrollColumn {
        spacing: 1.5 * Theme.gap

        QuizPoster {
            visible: !root.page.JokerInfo
            page: root.page
        }
        JokerPanel {
            visible: root.page.JokerInfo
            page: root.page
        }
        MenuRow {
            objectName: "JokerInfo"
            visible: !root.page.JokerInfo
            picture: "joker"
            text: Texts.get("quiz_joker_title")
            detail: Texts.get("quiz_joker_detail")
            onClicked: root.page.JokerInfo_OnClick(true)
        }
        Card {
            objectName: ["HolderInfo", "HolderWait", "", "HolderApplied", "InfoText"][root.page.Shown]
            visible: root.page.Shown !== QuizPage.Apply
            padding: 1.5 * Theme.gap

            RowLayout {
                spacing: 1.5 * Theme.gap

                Icon {
                    text: [Icons.calendar, Icons.clock, "", Icons.check, Icons.play][root.page.Shown]
                    color: root.page.Shown === QuizPage.Applied ? Theme.right : Theme.sky
                    Layout.preferredWidth: 40
                }
                Label {
                    text: [Texts.get("quiz_lobby_none"), Texts.get("quiz_lobby_wait"), "",
                        Texts.get("quiz_lobby_applied"), root.page.InfoText][root.page.Shown]
                    Layout.fillWidth: true
                }
            }
        }
        PrimaryButton {
            id: apply
            objectName: "Apply"
            visible: root.page.Shown === QuizPage.Apply
            text: root.page.HasPrice ? Texts.get("quiz_lobby_apply_for", { price: root.page.Price })
                                     : Texts.get("home_tile_apply")
            onClicked: root.page.Apply_OnClick()

            TapPointer {
                objectName: "ApplyTutorial"
                x: apply.width - width - Theme.gap
                y: Theme.margin
                visible: root.page.ApplyTutorial
            }
        }
    }
}
