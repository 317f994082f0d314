import QtQuick
import Tovrik.Ui

// A person in any of the family's lists.
PersonRow {
    required property var row
    required property int index

    objectName: row.name
    width: (ListView.view as RowList)?.rowWidth ?? 0
    name: row.username
    avatarUrl: row.avatarUrl
}
