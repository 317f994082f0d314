pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.App
import Tovrik.Form
import Tovrik.Ui

// The form page and the confirmation page of a FieldForm. Its children head the form page.
PageView {
    id: root

    required property FieldForm form
    default property alias heading: head.data
    // A line on the confirmation page, such as the price.
    property alias confirmValueText: confirmValue.text
    property alias confirmText: confirm.text

    onBack: form.Confirming ? form.CancelConfirm_OnClick() : form.Close()

    content: [
        ScrollColumn {
            id: formHolder
            objectName: "FormHolder"
            visible: !root.form.Confirming

            ColumnLayout {
                id: head
                visible: children.length > 0
                spacing: Theme.gap
                Layout.fillHeight: false
            }
            // A half-width group shares its row with the next one. The groups take their width from the Flow's own,
            // which the layout rounds to whole pixels, and a half is rounded down, so that two always fit in a row.
            Flow {
                id: groups
                objectName: "FieldGroups"

                readonly property real halfWidth: Math.max(0, Math.floor((width - spacing) / 2))

                spacing: Theme.gap
                Layout.fillWidth: true
                Layout.fillHeight: false

                Repeater {
                    model: root.form.Groups

                    FieldGroupView {
                        required property var modelData

                        width: modelData.half ? groups.halfWidth : groups.width
                        form: root.form
                        group: modelData
                    }
                }
            }
            ColumnLayout {
                spacing: Theme.tight
                Layout.fillHeight: false

                Toggle {
                    id: consent
                    objectName: "PrivacyToggle"
                    box: true
                    on: root.form.Consent
                    padding: Theme.gap
                    horizontalPadding: 1.5 * Theme.gap
                    borderColor: root.form.ConsentMissing ? Theme.wrong : Theme.outline
                    text: Texts.get("form_consent")
                    onClicked: root.form.PrivacyToggle_OnClick()

                    Connections {
                        target: root.form

                        function onMendRequested(index: int) {
                            if (index === root.form.Values.length)
                                consent.forceActiveFocus();
                        }
                    }
                }
                WebLink {
                    objectName: "PrivacyLink"
                    compact: true
                    text: Texts.get("privacy_link")
                    url: Portal.url("/pages/privacy")
                    Layout.fillWidth: true
                }
            }
            Item { Layout.fillHeight: true }
        },
        ScrollColumn {
            objectName: "ConfirmHolder"
            visible: root.form.Confirming
            spacing: Theme.gap

            Notice {
                glyph: Icons.eye
                text: Texts.get("form_confirm_text")
            }
            Card {
                RepeaterColumn {
                    model: root.form.Summary

                    delegate: RowLayout {
                        id: line

                        required property var modelData
                        required property int index

                        objectName: "Confirm_" + modelData.key
                        spacing: Theme.gap

                        Caption {
                            text: line.modelData.caption
                            Layout.preferredWidth: 2 * Theme.touch
                        }
                        Label {
                            text: line.modelData.text
                            font.weight: Font.Bold
                            Layout.fillWidth: true
                        }
                    }
                }
            }
            Item { Layout.fillHeight: true }
        },
        // Sending is never where "Buy" was, so that a double tap cannot skip the confirmation.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillHeight: false
            Layout.margins: Theme.margin
            Layout.topMargin: Theme.gap

            Caption {
                objectName: "ConsentMissing"
                visible: root.form.ConsentMissing
                centered: true
                text: Texts.get("form_problem_consent")
                color: Theme.wrong
                Layout.fillWidth: true
            }
            PrimaryButton {
                objectName: "Buy"
                visible: !root.form.Confirming
                text: Texts.get("form_btn_next")
                onClicked: root.form.Buy_OnClick()
            }
            Label {
                id: confirmValue
                objectName: "ConfirmValueText"
                visible: root.form.Confirming && text !== ""
                centered: true
                font.weight: Font.Bold
                Layout.fillWidth: true
            }
            PrimaryButton {
                id: confirm
                objectName: "Confirm"
                visible: root.form.Confirming
                text: Texts.get("form_btn_confirm")
                onClicked: root.form.Confirm_OnClick()
            }
            SecondaryButton {
                objectName: "CancelConfirm"
                visible: root.form.Confirming
                text: Texts.get("form_btn_change")
                onClicked: root.form.CancelConfirm_OnClick()
            }
        }
    ]
}
