import QtQuick

PrimaryButton {
    color: Theme.raised
    textColor: Theme.text
}
