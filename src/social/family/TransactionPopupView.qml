pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Family
import Tovrik.Ui

DialogView {
    id: root

    required property TransactionPopup page

    objectName: "TransactionPopup"
    title: Texts.get("family_transfer_title")
    hasClose: true
    onClose: page.Close()

    PersonRow {
        objectName: "Username"
        name: root.page.Username
        detail: Texts.get("family_transfer_recipient")
        avatarUrl: root.page.AvatarUrl
        color: Theme.well
    }
    Label {
        text: Texts.get(root.page.Options.NoItems ? "family_transfer_no_options" : "family_transfer_choose")
        centered: true
        color: Theme.quiet
        Layout.fillWidth: true
    }
    RepeaterGrid {
        objectName: "OptionsHolder"
        model: root.page.Options

        delegate: SecondaryButton {
            required property var row
            required property int index
            readonly property bool chosen: root.page.Selected === index

            objectName: row.name
            text: row.text
            glyph: chosen ? Icons.check : ""
            currency: chosen ? "" : "diamond"
            color: chosen ? Theme.sky : Theme.raised
            textColor: chosen ? Theme.ink : Theme.text
            Accessible.role: Accessible.RadioButton
            Accessible.checked: chosen
            onClicked: root.page.OnSelect(index)
        }
    }

    buttons: ColumnLayout {
        objectName: "ConfirmHolder"
        visible: root.page.Selected >= 0
        spacing: Theme.gap

        RowLayout {
            Label {
                text: Texts.get("family_transfer_cost")
                Layout.fillWidth: true
            }
            Amount {
                objectName: "Cost"
                currency: "diamond"
                text: root.page.Cost
                size: Theme.headingSize
            }
        }
        PrimaryButton {
            objectName: "Submit"
            glyph: Icons.send
            text: Texts.get("family_transfer_submit")
            onClicked: root.page.Submit_OnClick()
        }
    }
}
