import QtQuick
import Tovrik.Ui

TextButton {
    required property string url
    property bool openInWebView: true

    Accessible.role: Accessible.Link
    onClicked: Links.open(url, openInWebView)
}
