import QtQuick
import Tovrik.Ui

// A label that reads our markup and opens its links.
Label {
    id: root

    property string markup
    property bool openInWebView: true

    text: Texts.styled(markup)
    textFormat: Text.StyledText
    linkColor: Theme.sky
    onLinkActivated: link => Links.open(link, root.openInWebView)
}
