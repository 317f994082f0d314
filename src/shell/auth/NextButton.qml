import QtQuick
import Tovrik.Auth
import Tovrik.Ui

PrimaryButton {
    required property AuthPage page
    // Whether the step has what it needs.
    property bool ready: true

    objectName: "Next"
    text: Texts.get("auth_next")
    interactable: ready && !page.LockNext && !page.SignIn.IsBusy
    onClicked: page.Next()
}
