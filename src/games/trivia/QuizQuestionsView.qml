pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Games
import Tovrik.Trivia
import Tovrik.Ui

// Drawn against the clock: the ground is plain, and no drawing changes its size from one question to the next.
Rectangle {
    id: root

    required property QuizQuestions page
    readonly property bool answering: page.Shown === QuizQuestions.Answering
    readonly property bool hasImage: answering && page.Image.Url !== ""
    readonly property int bearSize: Math.max(72, Math.min(220, height - 530))

    objectName: "QuizQuestions"
    color: Theme.background

    // Unseen letters, so that no glyph has to be made while a question waits.
    Repeater {
        model: [Font.Medium, Font.Bold, Font.ExtraBold]

        Label {
            required property int modelData

            width: root.width
            visible: !root.page.IsOpen
            text: Texts.get("quiz_question_alphabet")
            color: root.color
            font.weight: modelData
            Accessible.ignored: true
        }
    }
    QuestionHeader {
        id: header
        x: body.x + Theme.margin
        width: body.width - 2 * Theme.margin
        page: root.page
    }
    ScrollColumn {
        id: body
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.height
        width: Math.min(root.width, Theme.maxWidth)
        height: root.height - y
        spacing: 1.5 * Theme.gap

        Item {
            visible: !root.hasImage
            implicitHeight: root.bearSize
            Layout.fillWidth: true
            Layout.fillHeight: true

            Bear {
                anchors.centerIn: parent
                width: root.bearSize
                height: root.bearSize
                bear: root.page.Bear
            }
            // Keeps the asking pose rendered while the bear cheers or weeps.
            Picture {
                visible: false
                name: "bear-question"
                size: root.bearSize
            }
        }
        QuestionCard {
            visible: root.answering
            text: root.page.QuestionText
            imageUrl: root.page.Image.Url
        }
        Chip {
            objectName: "FollowAnswerInfoGo"
            visible: root.answering && root.page.FollowAnswerInfo
            glyph: Icons.eye
            text: Texts.get("quiz_question_follow_answer_info")
            color: Theme.orange
            Layout.alignment: Qt.AlignHCenter
        }
        AnswerGrid {
            objectName: "ListGo"
            visible: root.answering
            answers: root.page.Answers
            onChosen: index => root.page.OnAnswerClick(index)
        }
        Verdict {
            visible: !root.answering
            page: root.page
        }
    }
}
