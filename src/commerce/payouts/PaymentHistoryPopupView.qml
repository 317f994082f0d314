pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Payouts
import Tovrik.Ui

PageView {
    id: root

    required property PaymentHistoryPopup page
    readonly property bool archived: page.Type === PaymentHistoryPopup.ARCHIVED

    objectName: "PaymentHistoryPopup"
    title: Texts.get("payment_history_title")
    onBack: page.Close()

    Tabs {
        Layout.margins: Theme.margin
        Layout.topMargin: 0

        Tab {
            objectName: "ChequesToggle"
            text: Texts.get("payment_history_tab_active")
            active: !root.archived
            onClicked: if (!active) root.page.Open(0)
        }
        Tab {
            objectName: "RefundedToggle"
            text: Texts.get("payment_history_tab_archived")
            active: root.archived
            onClicked: if (!active) root.page.Open(1)
        }
    }
    RowList {
        id: list
        objectName: "Payments"
        rows: root.page.Payments
        emptyPicture: "voucher"
        emptyText: root.archived ? Texts.get("payment_history_empty_archived") : Texts.get("payment_history_empty_active")

        delegate: PrizeButton {
            objectName: "payment_" + index
            width: list.rowWidth
            onClicked: root.page.Item_OnClick(index)
        }
    }
}
