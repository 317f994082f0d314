import QtQuick

PrimaryButton {
    color: Theme.clear
    textColor: Theme.sky
}
