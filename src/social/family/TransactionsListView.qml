pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Family
import Tovrik.Ui

RowList {
    required property TransactionsList page

    objectName: "TransactionsList"
    rows: page.List
    emptyText: Texts.get("family_transactions_empty")

    delegate: FamilyRow {
        id: transaction
        detail: row.date

        ColumnLayout {
            spacing: Theme.line
            Layout.fillWidth: false

            Amount {
                objectName: "Diamonds"
                currency: "diamond"
                text: (transaction.row.sent ? "−" : "+") + transaction.row.diamonds
                color: transaction.row.sent ? Theme.orange : Theme.right
                Layout.alignment: Qt.AlignRight
            }
            Chip {
                objectName: "Status"
                text: transaction.row.status
                glyph: transaction.row.approved ? Icons.check : transaction.row.rejected ? Icons.close : Icons.clock
                color: transaction.row.approved ? Theme.right : transaction.row.rejected ? Theme.wrong : Theme.sky
                Layout.alignment: Qt.AlignRight
            }
        }
    }
}
