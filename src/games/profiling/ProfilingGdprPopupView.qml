import QtQuick
import QtQuick.Layouts
import Tovrik.App
import Tovrik.Profiling
import Tovrik.Ui

DialogView {
    id: root

    required property ProfilingGdprPopup page

    objectName: "ProfilingGdprPopup"
    title: Texts.get("survey_consent_title")

    Label {
        text: Texts.get("survey_consent_text")
        centered: true
        Layout.fillWidth: true
    }
    WebLink {
        objectName: "PrivacyLink"
        text: Texts.get("privacy_link")
        url: Portal.url("/pages/privacy")
    }

    buttons: [
        PrimaryButton {
            objectName: "Agree"
            text: Texts.get("survey_consent_agree")
            onClicked: root.page.AgreeGDPR_OnClick()
        },
        SecondaryButton {
            objectName: "Disagree"
            text: Texts.get("survey_consent_disagree")
            onClicked: root.page.DisagreeGDPR_OnClick()
        }
    ]
}
