import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

StepView {
    id: root

    objectName: "CodeStep"
    picture: "phone"
    title: Texts.get("auth_code_title")
    text: Texts.get("auth_code_text", { phone: page.SignIn.PhoneNumber })

    buttons: NextButton {
        page: root.page
        ready: root.page.CodeInput !== ""
        text: Texts.get("auth_code_next")
    }

    TextField {
        objectName: "CodeInput"
        focus: true
        implicitHeight: Theme.rowHeight + Theme.margin
        caption: Texts.get("auth_code_input")
        text: root.page.CodeInput
        color: Theme.honey
        horizontalAlignment: TextInput.AlignHCenter
        font.pixelSize: Theme.displaySize
        font.weight: Font.ExtraBold
        font.letterSpacing: Theme.gap
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        onTextEdited: root.page.CodeInput = text
        onAccepted: root.page.Next()
    }
    Item {
        implicitHeight: Theme.control
        Layout.fillWidth: true

        Label {
            objectName: "ResendWait"
            anchors.fill: parent
            visible: root.page.SignIn.ResendSeconds > 0
            text: Texts.get("auth_code_resend_wait", { seconds: root.page.SignIn.ResendSeconds })
            centered: true
            color: Theme.quiet
        }
        TextButton {
            objectName: "ResendCodeButton"
            anchors.fill: parent
            visible: root.page.SignIn.ResendCodeButton
            glyph: Icons.refresh
            text: Texts.get("auth_code_resend")
            onClicked: root.page.SignIn.ResendCode_OnClick()
        }
    }
}
