import QtQuick
import Tovrik.Ui

StepView {
    id: root

    objectName: "InfoStep"
    picture: "gift"
    title: Texts.get("auth_info_title")
    text: Texts.get("auth_info_text")

    art: Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: award.width + Theme.wide
        height: award.height + Theme.gap
        radius: height / 2
        color: Theme.raised

        Amount {
            id: award
            objectName: "InfoAwardText"
            anchors.centerIn: parent
            text: "+" + root.page.InfoAwardText
            size: Theme.headingSize
            color: Theme.honey
        }
    }
    buttons: NextButton {
        page: root.page
        glyph: Icons.gift
        text: Texts.get("auth_info_next")
    }

    Tabs {
        Tab {
            objectName: "GenderMaleToggle"
            active: root.page.GenderMaleToggle
            text: Texts.get("auth_info_male")
            onClicked: root.page.GenderMaleToggle = true
        }
        Tab {
            objectName: "GenderFemaleToggle"
            active: !root.page.GenderMaleToggle
            text: Texts.get("auth_info_female")
            onClicked: root.page.GenderMaleToggle = false
        }
    }
    DropDown {
        objectName: "AgeInput"
        caption: Texts.get("auth_info_year")
        model: root.page.Years
        currentIndex: root.page.AgeInput
        onActivated: index => root.page.AgeInput = index
    }
}
