import QtQuick
import QtQuick.Layouts
import Tovrik.App
import Tovrik.Ui

RowLayout {
    spacing: 0
    Layout.fillHeight: false

    WebLink {
        objectName: "TermsLink"
        compact: true
        horizontalPadding: 0
        text: Texts.get("terms_link")
        url: Portal.url("/pages/terms")
        Layout.fillWidth: true
    }
    WebLink {
        objectName: "PrivacyLink"
        compact: true
        horizontalPadding: 0
        text: Texts.get("privacy_link")
        url: Portal.url("/pages/privacy")
        Layout.fillWidth: true
    }
}
