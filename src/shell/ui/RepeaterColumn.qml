// The rows that a model makes, one under the other and each as wide as the column, for use inside a layout: a
// RepeaterGrid of one column. Its delegate declares `required property int index`.
RepeaterGrid {
    property real spacing: Theme.gap

    columns: 1
    rowSpacing: spacing
}
