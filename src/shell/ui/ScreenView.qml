import QtQuick
import QtQuick.Layouts
import Tovrik.Ui

// Holds the view of a screen for as long as it is wanted.
Loader {
    property AnyScreen screen
    property bool wanted: screen !== null && screen.IsOpen
    readonly property AnyScreen held: wanted ? screen : null
    property bool complete: false

    function load() {
        if (held)
            setSource(held.View, { page: held });
        else
            source = "";
    }

    visible: held !== null
    Layout.fillWidth: true
    Layout.fillHeight: true
    onHeldChanged: if (complete) load()
    Component.onCompleted: {
        complete = true;
        load();
    }
}
