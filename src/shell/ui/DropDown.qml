pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A choice among texts. Bind `model` and `currentIndex`, and report `onActivated`. Entries are named "Option_<index>".
T.ComboBox {
    id: root

    required property string caption

    implicitWidth: 200
    implicitHeight: 56
    leftPadding: Theme.margin
    rightPadding: Theme.touch
    focusPolicy: Qt.TabFocus
    Layout.fillWidth: true
    Accessible.name: caption
    onEnabledChanged: popup.close()

    background: Rectangle {
        radius: Theme.radius
        color: Theme.well
        border.width: Theme.line
        border.color: root.visualFocus ? Theme.text : Theme.outline
    }
    contentItem: Column {
        topPadding: Theme.gap - 1

        Caption { text: root.caption }
        Label {
            width: parent.width
            oneLine: true
            text: root.displayText
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
        }
    }
    indicator: Icon {
        x: root.width - width
        width: Theme.touch
        height: root.height
        text: Icons.down
        size: Theme.bodySize
        color: Theme.quiet
    }
    delegate: T.ItemDelegate {
        id: option

        required property int index
        required property string modelData

        objectName: "Option_" + index
        width: ListView.view.width
        height: Theme.touch
        horizontalPadding: 1.5 * Theme.gap
        text: modelData
        hoverEnabled: true

        background: Rectangle {
            radius: 1.5 * Theme.gap
            color: root.highlightedIndex === option.index ? Theme.outline : Theme.clear
        }
        contentItem: Label {
            oneLine: true
            text: option.text
        }
    }
    popup: T.Popup {
        y: root.height + Theme.tight
        width: root.width
        height: Math.min(root.count, 5.5) * Theme.touch + 2 * padding
        padding: Theme.tight
        margins: Theme.gap

        background: Rectangle {
            radius: Theme.radius
            color: Theme.raised
        }
        contentItem: ListView {
            clip: true
            model: root.delegateModel
            currentIndex: root.highlightedIndex
            highlightMoveDuration: 0
        }
    }
}
