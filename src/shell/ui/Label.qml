import QtQuick

// Plain text. Where its width is limited it wraps, or elides when `oneLine`.
Text {
    property bool centered: false
    property bool oneLine: false

    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    font.weight: Font.Medium
    textFormat: Text.PlainText
    wrapMode: oneLine ? Text.NoWrap : Text.Wrap
    elide: oneLine ? Text.ElideRight : Text.ElideNone
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
