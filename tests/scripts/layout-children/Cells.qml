import QtQuick

// A component whose root is a Repeater: its items land wherever it is used.
Repeater {
    model: 2
    Item {}
}
