import QtQuick
import QtQuick.Layouts
import Tovrik.App
import Tovrik.Ui

StepView {
    id: root

    objectName: "PhoneStep"
    picture: "bear"
    title: Texts.get("auth_phone_title")
    text: Texts.get("auth_phone_text")

    buttons: NextButton {
        page: root.page
        ready: root.page.PhoneInput !== ""
        text: Texts.get("auth_phone_next")
    }

    RowLayout {
        spacing: Theme.gap

        Rectangle {
            objectName: "PhoneCountryInput"
            implicitWidth: country.width + Theme.wide
            implicitHeight: phone.implicitHeight
            radius: Theme.radius
            color: Theme.card

            Amount {
                id: country
                anchors.centerIn: parent
                spacing: Theme.gap
                currency: "Countries/sr"
                text: "+381"
                size: Theme.bodySize + 1
            }
        }
        TextField {
            id: phone
            objectName: "PhoneInput"
            focus: true
            caption: Texts.get("auth_phone_input")
            text: root.page.PhoneInput
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            onTextEdited: root.page.PhoneInput = text
            onAccepted: root.page.Next()
        }
    }
    TextField {
        objectName: "ReferralInput"
        caption: Texts.get("auth_phone_inputs_referral")
        text: root.page.ReferralInput
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onTextEdited: root.page.ReferralInput = text
        onAccepted: root.page.Next()
    }
    Caption {
        objectName: "ReferralInputDescription"
        text: root.page.ReferralInputDescription
        Layout.fillWidth: true
        Layout.leftMargin: Theme.tight
    }
    Toggle {
        objectName: "PrivacyToggle"
        box: true
        on: root.page.PrivacyToggle
        text: Texts.get("auth_phone_privacy")
        onClicked: root.page.PrivacyToggle = !on
    }
    LegalLinks {
        Layout.topMargin: -Theme.gap
        Layout.bottomMargin: -Theme.margin
    }
}
