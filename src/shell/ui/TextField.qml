import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// Bind `text` to the screen's input and write it back in `onTextEdited`.
T.TextField {
    id: root

    required property string caption
    property bool invalid: false
    // Puts a star after the caption.
    property bool mandatory: false
    readonly property bool hasMark: invalid && width > 2 * Theme.touch
    readonly property bool captionRaised: activeFocus || text !== ""

    implicitWidth: 200
    implicitHeight: 56
    leftPadding: Theme.margin
    rightPadding: hasMark ? Theme.touch : Theme.margin
    topPadding: Theme.margin
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.sky
    selectedTextColor: Theme.ink
    selectByMouse: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize + 1
    font.weight: Font.DemiBold
    Layout.fillWidth: true
    Accessible.name: caption

    background: Rectangle {
        radius: Theme.radius
        color: Theme.well
        border.width: Theme.line
        border.color: root.invalid ? Theme.wrong : root.activeFocus ? Theme.sky : Theme.outline

        Caption {
            x: root.leftPadding
            y: root.captionRaised ? Theme.gap - 1 : (parent.height - height) / 2
            width: parent.width - root.leftPadding - root.rightPadding
            oneLine: true
            text: root.caption
            color: root.invalid ? Theme.wrong : Theme.quiet
            font.pixelSize: root.captionRaised ? Theme.captionSize : Theme.bodySize

            Caption {
                x: (parent as Caption).contentWidth + Theme.tight
                visible: root.mandatory
                text: "*"
                color: Theme.wrong
            }
        }
        Icon {
            anchors.right: parent.right
            width: Theme.touch
            height: parent.height
            visible: root.hasMark
            text: Icons.warning
            size: Theme.bodySize
            color: Theme.wrong
        }
    }
}
