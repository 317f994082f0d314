pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Referrals
import Tovrik.Ui

ColumnLayout {
    id: root

    required property UserReferrals page
    readonly property bool roomy: height > 480

    objectName: "UserReferrals"
    spacing: Theme.gap

    Card {
        padding: 1.5 * Theme.gap
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: 0

        RowLayout {
            spacing: 1.5 * Theme.gap

            Picture {
                name: "friends"
                size: root.roomy ? 80 : Theme.touch
            }
            ColumnLayout {
                spacing: Theme.tight

                RowLayout {
                    Heading {
                        text: Texts.get("referral_count_title")
                        font.pixelSize: Theme.bodySize + 1
                        Layout.fillWidth: true
                    }
                    Heading {
                        objectName: "LimitText"
                        color: Theme.honey
                        text: root.page.LimitText
                    }
                }
                Meter {
                    objectName: "LimitProgress"
                    value: root.page.LimitProgress
                }
                Caption {
                    visible: root.roomy
                    text: Texts.get("referral_description")
                    Layout.fillWidth: true
                }
            }
        }
        PrimaryButton {
            objectName: "ShareBtn"
            visible: root.page.CanShare
            glyph: Icons.share
            text: Texts.get("referral_share_btn")
            onClicked: root.page.Share_OnClick()
        }
        Label {
            objectName: "ShareInfo"
            visible: !root.page.CanShare
            centered: true
            text: Texts.get("referral_limit_reached")
            Layout.fillWidth: true
        }
    }
    RowLayout {
        spacing: 1.5 * Theme.gap
        Layout.fillHeight: false
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        Tabs {
            Tab {
                objectName: "LoadWeekToggle"
                text: Texts.get("referral_tab_week")
                active: root.page.ActiveTab === UserReferrals.WEEK
                onClicked: root.page.SetActiveTab(UserReferrals.WEEK)
            }
            Tab {
                objectName: "AllTimeToggle"
                text: Texts.get("referral_tab_all_time")
                active: root.page.ActiveTab === UserReferrals.ALL
                onClicked: root.page.SetActiveTab(UserReferrals.ALL)
            }
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: false
            Layout.minimumWidth: 104

            Caption {
                text: Texts.get("referral_profit")
                horizontalAlignment: Text.AlignRight
                Layout.fillWidth: true
            }
            Amount {
                objectName: "ProfitText"
                size: Theme.headingSize
                color: Theme.honey
                text: root.page.ProfitText
                Layout.alignment: Qt.AlignRight
            }
        }
    }
    RowList {
        id: list
        objectName: "Referrals"
        rows: root.page.List
        emptyText: root.page.HasReferrals ? Texts.get("profile_referral_tab_no_data2")
                                          : Texts.get("profile_referral_tab_no_data")

        delegate: ReferralListItem { width: list.rowWidth }
    }
}
