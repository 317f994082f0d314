pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovrik.Profile
import Tovrik.Ui

PageView {
    id: root

    required property Settings page
    readonly property bool loaded: page.State === Settings.Loaded

    objectName: "Settings"
    title: Texts.get("settings_title")
    onBack: page.Close()

    ScrollColumn {
        objectName: "ContentScrollRect"

        Spinner {
            objectName: "Loading"
            visible: root.page.State === Settings.Loading
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Theme.touch
        }
        EmptyState {
            objectName: "LoadFailed"
            visible: root.page.State === Settings.Failed
            picture: "offline"
            text: Texts.get("settings_load_failed")
        }
        SettingsGroup {
            visible: root.loaded
            title: Texts.get("settings_game")

            Toggle {
                objectName: "SoundToggle"
                text: Texts.get("settings_sound")
                on: root.page.SoundToggle
                onClicked: root.page.Sound_OnClick()
            }
            Toggle {
                objectName: "SurveyToggle"
                text: Texts.get("settings_surveys")
                on: root.page.SurveyToggle
                onClicked: root.page.Survey_OnClick()
            }
        }
        SettingsGroup {
            visible: root.loaded
            title: Texts.get("settings_notifications")

            RepeaterColumn {
                spacing: 0
                model: root.page.Notifications

                delegate: Toggle {
                    required property var row
                    required property int index

                    objectName: row.name
                    text: row.text
                    on: row.on
                    onClicked: root.page.Notification_OnClick(index)
                }
            }
        }
        SettingsGroup {
            objectName: "InterestsHolder"
            visible: root.page.Interests.Count > 0
            title: Texts.get("settings_interests")

            Caption {
                text: Texts.get("settings_interests_hint")
                Layout.fillWidth: true
                Layout.leftMargin: Theme.tight
                Layout.bottomMargin: Theme.gap
            }
            RepeaterColumn {
                spacing: 0
                model: root.page.Interests

                delegate: InterestItem {
                    required property int index

                    onClicked: root.page.OnInterestItemChange(index)
                }
            }
        }
        Item { Layout.fillHeight: true }
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            SecondaryButton {
                objectName: "ClearBlacklist"
                visible: root.loaded && root.page.ClearBlacklist
                glyph: Icons.eye
                text: Texts.get("settings_clear_blacklist")
                onClicked: root.page.ClearBlacklist_OnClick()
            }
            SecondaryButton {
                objectName: "Logout"
                glyph: Icons.leave
                text: Texts.get("settings_logout")
                onClicked: root.page.Logout_OnClick()
            }
            TextButton {
                objectName: "DeleteAccount"
                glyph: Icons.trash
                textColor: Theme.wrong
                text: Texts.get("settings_delete_account")
                onClicked: root.page.DeleteAccount_OnClick()
            }
        }
    }
    PrimaryButton {
        objectName: "Save"
        interactable: root.loaded
        text: Texts.get("base_btn_save")
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap
        onClicked: root.page.Save_OnClick()
    }
}
