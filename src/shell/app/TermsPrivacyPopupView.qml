import QtQuick
import QtQuick.Layouts
import Tovrik.App
import Tovrik.Ui

PageView {
    id: root

    required property TermsPrivacyPopup page

    objectName: "TermsPrivacyPopup"
    hasHeader: false

    ScrollColumn {
        Item { Layout.fillHeight: true }
        Picture {
            name: "bear"
            size: 176
            Layout.alignment: Qt.AlignHCenter
        }
        Title {
            text: Texts.get("terms_popup_title")
            centered: true
            Layout.fillWidth: true
        }
        Label {
            text: Texts.get("terms_popup_text")
            centered: true
            color: Theme.quiet
            Layout.fillWidth: true
        }
        LegalLinks {}
        Item { Layout.fillHeight: true }
        PrimaryButton {
            objectName: "Confirm"
            text: Texts.get("terms_popup_confirm_btn")
            onClicked: root.page.Confirm_OnClick()
        }
    }
}
