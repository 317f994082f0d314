import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// A voucher or a cheque with its price or its status, from the map of Prize::Row.
RowLayout {
    id: root

    required property var prize
    readonly property color chosen: prize.color ?? Theme.sky
    // The server's colour, kept light enough to read on a card.
    readonly property color tint: Qt.hsla(Math.max(0, chosen.hslHue), chosen.hslSaturation, Math.max(0.68, chosen.hslLightness), 1)
    readonly property color statusColor: ({ PENDING: Theme.orange, REFUNDED: Theme.right, ERROR: Theme.wrong })[prize.status] ?? Theme.sky

    spacing: 1.5 * Theme.gap

    Rectangle {
        implicitWidth: Theme.rowHeight + Theme.gap
        implicitHeight: Theme.control + Theme.tight
        radius: 1.5 * Theme.gap
        color: root.tint

        Picture {
            anchors.centerIn: parent
            visible: !photo.loaded
            name: root.prize.isCheque ? "cheque" : "voucher"
            size: Theme.control
        }
        RemoteImage {
            id: photo
            anchors.fill: parent
            anchors.margins: Theme.line
            radius: Theme.gap + Theme.line
            url: root.prize.imageUrl ?? ""
        }
    }
    ColumnLayout {
        spacing: 0
        // The name keeps room beside a long price, which shrinks instead.
        Layout.fillWidth: true
        Layout.minimumWidth: Math.min(implicitWidth, 4 * Theme.wide)

        Caption {
            objectName: "NameText"
            text: root.prize.name ?? ""
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Heading {
            objectName: "AmountText"
            oneLine: true
            text: root.prize.amount ?? ""
            color: root.tint
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize - 2
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
        }
    }
    Amount {
        objectName: "PriceText"
        visible: text !== ""
        currency: "diamond"
        text: root.prize.price ?? ""
        Layout.fillWidth: true
        Layout.minimumWidth: Math.min(implicitWidth, 4.5 * Theme.wide)
        Layout.maximumWidth: implicitWidth
    }
    Chip {
        objectName: "StatusText"
        visible: !!root.prize.status
        text: root.prize.status ? Texts.get("cheques_item_status_" + root.prize.status) : ""
        color: root.statusColor
    }
}
