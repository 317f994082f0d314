import QtQuick
import QtQuick.Layouts
import Tovrik.SuperChallenge
import Tovrik.Ui

PageView {
    id: root

    required property Interlude page

    objectName: "Interlude"
    title: Texts.get("home_super_ch_title")
    backGlyph: Icons.close
    onBack: page.Close()

    ScrollColumn {
        Item { Layout.fillHeight: true }
        Card {
            id: bubble
            padding: Theme.wide

            RichLabel {
                objectName: "InterludeText"
                markup: root.page.InterludeText
                centered: true
                font.pixelSize: Theme.headingSize + 2
                Layout.fillWidth: true
                onMarkupChanged: pop.restart()
            }
        }
        Bird {
            implicitHeight: 200
            Layout.fillHeight: false
        }
        Item { Layout.fillHeight: true }
    }
    NumberAnimation {
        id: pop
        target: bubble
        property: "scale"
        from: 0.85
        to: 1
        duration: Theme.slow
        easing.type: Easing.OutBack
    }
}
