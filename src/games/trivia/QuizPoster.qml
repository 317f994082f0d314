import QtQuick
import QtQuick.Layouts
import Tovrik.Trivia
import Tovrik.Ui

// The quiz at a glance: domain, mascot, prize fund, countdown and stake.
Card {
    id: root

    required property QuizPage page
    readonly property QuizTypeChangeUI type: QuizTypeChangeUI {}
    readonly property bool hasQuiz: page.Shown !== QuizPage.NoQuiz
    readonly property bool applied: page.Shown === QuizPage.Applied || page.Shown === QuizPage.Start
    readonly property color domainColor: page.DomainColor.a > 0 ? page.DomainColor : Theme.sky

    spacing: Theme.tight
    Layout.fillHeight: true

    RowLayout {
        objectName: "DomainObj"
        visible: root.page.DomainText !== ""
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        Layout.fillHeight: false
        Layout.maximumWidth: root.width - 2 * root.padding

        Icon {
            text: Icons.flag
            color: root.domainColor
        }
        Heading {
            text: root.page.DomainText
            oneLine: true
            color: root.domainColor
            Layout.fillWidth: true
        }
    }
    Item {
        id: stage
        implicitHeight: 88
        Layout.fillWidth: true
        Layout.fillHeight: true

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(stage.height, 240)
            height: width
            radius: width / 2
            color: Theme.raised

            Picture {
                objectName: root.type.IsTransfer ? "BearSuperObj" : "BearObj"
                name: root.type.IsTransfer ? "bear-super" : !root.hasQuiz ? "bear-sleep" : root.applied ? "bear-happy" : "bear"
                size: parent.width
            }
        }
    }
    Caption {
        objectName: "TypeBanner"
        visible: root.hasQuiz
        text: root.type.IsTransfer ? Texts.get("quiz_lobby_fund_transfer") : Texts.get("quiz_lobby_fund")
        color: root.type.IsTransfer ? Theme.purple : Theme.quiet
        Layout.alignment: Qt.AlignHCenter
    }
    Amount {
        objectName: "Award"
        visible: root.hasQuiz
        currency: "diamond"
        text: root.page.Award
        size: Theme.titleSize + Theme.gap
        Layout.alignment: Qt.AlignHCenter
    }
    RowLayout {
        visible: root.hasQuiz
        spacing: Theme.gap
        Layout.fillHeight: false
        Layout.topMargin: Theme.tight

        Fact {
            objectName: "Timer"
            caption: Texts.get("quiz_lobby_starts_in")
            text: root.page.Timer
        }
        Fact {
            objectName: "Price"
            visible: root.page.HasPrice
            caption: Texts.get("quiz_lobby_stake")
            text: root.page.Price
        }
    }

    component Fact: Card {
        id: fact

        property string caption
        property string text

        color: Theme.well
        padding: Theme.gap
        spacing: 0
        Layout.preferredWidth: Theme.touch

        Caption {
            text: fact.caption
            Layout.alignment: Qt.AlignHCenter
        }
        Title {
            text: fact.text
            color: Theme.honey
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
