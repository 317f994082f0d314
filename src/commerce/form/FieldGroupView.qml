pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Form
import Tovrik.Ui

ColumnLayout {
    id: root

    required property FieldForm form
    required property var group
    readonly property bool split: group.inputs.length > 1

    spacing: Theme.tight

    RichLabel {
        visible: root.split
        markup: root.group.caption + (root.group.required ? " <color=" + Theme.wrong + ">*</color>" : "")
        color: Theme.quiet
        font.pixelSize: Theme.captionSize
        Layout.leftMargin: Theme.margin
    }
    // The inputs of a split field share the row by their shares.
    Row {
        id: inputs

        readonly property real shares: root.group.inputs.reduce((sum, part) => sum + part.share, 0)

        spacing: Theme.tight

        Repeater {
            model: root.group.inputs

            TextField {
                id: input

                required property var modelData

                width: (root.width - (root.group.inputs.length - 1) * inputs.spacing) * modelData.share / inputs.shares
                objectName: modelData.name
                caption: modelData.caption
                mandatory: root.group.required && !root.split
                text: root.form.Values[modelData.index] ?? ""
                invalid: !!root.form.Problems[modelData.index]
                inputMethodHints: root.group.keyboard
                EnterKey.type: modelData.index + 1 < root.form.Values.length ? Qt.EnterKeyNext : Qt.EnterKeyDone
                onTextEdited: root.form.SetValue(modelData.index, text)
                onAccepted: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

                Connections {
                    target: root.form

                    function onMendRequested(index: int) {
                        if (index === input.modelData.index)
                            input.forceActiveFocus();
                    }
                }
            }
        }
    }
    Caption {
        objectName: "Problem"
        visible: text !== ""
        text: root.group.inputs.map(part => root.form.Problems[part.index]).find(problem => problem) ?? ""
        color: Theme.wrong
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
    }
}
