import QtQuick
import QtQuick.Layouts

// A person or a team in a list: place, avatar, name and a second line. Its children follow at the right.
Rectangle {
    id: root

    default property alias trailing: line.data
    property string place
    // 1 to 3 get a medal.
    property int medal: 0
    property color placeColor: hasMedal ? [Theme.honey, Theme.silver, Theme.orange][medal - 1] : Theme.well
    property alias avatarUrl: avatar.url
    property alias hasAvatar: avatar.visible
    property alias name: nameLabel.text
    property alias nameColor: nameLabel.color
    property alias detail: detailLabel.text
    // The user's own row.
    property bool mine: false
    readonly property bool hasMedal: medal >= 1 && medal <= 3

    implicitHeight: Theme.rowHeight
    radius: Theme.radius
    color: mine ? Theme.raised : Theme.card
    border.width: mine ? Theme.line : 0
    border.color: Theme.sky
    Layout.fillWidth: true

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 1.5 * Theme.gap
        anchors.rightMargin: 1.5 * Theme.gap
        spacing: Theme.gap

        Chip {
            visible: root.place !== ""
            text: root.place
            color: root.placeColor
            textColor: root.placeColor === Theme.well ? Theme.quiet : Theme.ink
            Layout.minimumWidth: 34
        }
        Avatar { id: avatar }
        ColumnLayout {
            spacing: 0

            Label {
                id: nameLabel
                oneLine: true
                font.weight: Font.Bold
                Layout.fillWidth: true
            }
            Caption {
                id: detailLabel
                visible: text !== ""
                oneLine: true
                Layout.fillWidth: true
            }
        }
    }
}
