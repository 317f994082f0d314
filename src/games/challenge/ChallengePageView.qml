pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Challenge
import Tovrik.Home
import Tovrik.Ui

PageView {
    id: root

    required property ChallengePage page
    readonly property RowModel types: page.ChallengeTypes

    objectName: "ChallengePage"
    title: Texts.get("home_challenge_title")
    onBack: page.Close()
    actions: [
        IconButton {
            objectName: "OpenHistory"
            glyph: Icons.history
            text: Texts.get("challenges_history_title")
            onClicked: root.page.History_OnClick()
        },
        IconButton {
            objectName: "Info"
            glyph: Icons.info
            text: Texts.get("challenges_info_title")
            onClicked: root.page.Info_OnClick()
        }
    ]

    BalanceBar {}
    ScrollColumn {
        id: body
        spacing: Theme.gap

        RepeaterGrid {
            model: root.types
            Layout.fillHeight: true

            delegate: ChallengeTypeItem {
                required property int index

                onPlay: root.page.Apply_OnClick(index)
            }
        }
        Item {
            visible: root.types.Count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                anchors.centerIn: parent
                visible: !root.types.NoItems
            }
            EmptyState {
                objectName: "NoItems"
                anchors.centerIn: parent
                width: parent.width
                visible: root.types.NoItems
                text: Texts.get("home_challenge_no_data")
            }
        }
        HiveCard {
            budget: root.page.BudgetHive
            title: Texts.get("challenges_hive_title")
            text: Texts.get("challenges_hive_text")
        }
    }
    Connections {
        function onScrollToTop() { body.contentY = 0; }

        target: root.page
    }
}
