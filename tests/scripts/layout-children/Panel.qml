import QtQuick
import QtQuick.Layouts

// Hands its children to a layout inside it.
Rectangle {
    default property alias content: column.data
    property alias footer: footerRow.data
    property alias free: freeRow.data

    ColumnLayout { id: column }
    RowLayout { id: footerRow }
    Row { id: freeRow }
}
