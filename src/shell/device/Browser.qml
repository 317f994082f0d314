import QtQuick
import QtWebView
import Tovrik.Ui

Item {
    property alias url: web.url
    readonly property string title: web.loading ? "" : web.title

    WebView {
        id: web
        objectName: "WebContent"
        anchors.fill: parent
    }
    Spinner {
        anchors.centerIn: parent
        visible: web.loading
    }
}
