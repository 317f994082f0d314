pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Games
import Tovrik.SuperChallenge
import Tovrik.Ui

PageView {
    id: root

    required property Results page
    readonly property bool won: page.Winner

    objectName: "SuperResults"
    title: Texts.get("super_ch_results_title")
    backGlyph: Icons.close
    onBack: page.Close()

    Card {
        objectName: root.won ? "WinHolder" : "InfoHolder"
        border.width: root.won ? Theme.line : 0
        border.color: Theme.honey
        Layout.margins: Theme.margin
        Layout.topMargin: 0

        RowLayout {
            spacing: Theme.margin

            Picture {
                name: root.won ? "bird-happy" : "bird-sad"
                size: 104
            }
            ColumnLayout {
                spacing: Theme.tight

                Heading {
                    text: Texts.get(root.won ? "super_ch_results_win" : "super_ch_results_no_win")
                    Layout.fillWidth: true
                }
                Amount {
                    objectName: "WinAward"
                    visible: root.won
                    text: root.page.WinAward
                    color: Theme.honey
                    size: Theme.titleSize
                }
                RichLabel {
                    objectName: root.won ? "WinTime" : "InfoText"
                    markup: root.won ? Texts.get("super_ch_results_time", { time: root.page.WinTime })
                                     : Texts.get("super_ch_results_info")
                    color: Theme.quiet
                    Layout.fillWidth: true
                }
            }
        }
    }
    RowList {
        id: list
        objectName: "List"
        rows: root.page.List
        emptyPicture: ""

        delegate: PersonRow {
            id: item

            required property var row

            objectName: "Participant"
            width: list.rowWidth
            name: row.username
            detail: row.time
            avatarUrl: row.avatarUrl
            mine: row.mine

            Amount {
                objectName: "AwardText"
                text: item.row.award
                color: item.row.awarded ? Theme.honey : Theme.quiet
            }
            AnswerMark { correct: item.row.correct }
        }
    }
}
