import QtQuick
import Tovrik.Teams

Item {
    id: root

    required property TeamPage page

    objectName: "TeamPage"

    NoTeam {
        anchors.fill: parent
        visible: root.page.MyRole === TeamPage.NoTeam
        page: root.page
    }
    InTeam {
        anchors.fill: parent
        visible: root.page.MyRole !== TeamPage.NoTeam
        page: root.page
    }
}
