import QtQuick
import QtQuick.Layouts
import Tovrik.Form
import Tovrik.Home
import Tovrik.Payouts
import Tovrik.Ui

Item {
    id: root

    required property PayoutPopup page
    readonly property var prize: page.Item
    readonly property bool ordering: page.Shown === PayoutPopup.Order
    readonly property bool failed: prize.status === "ERROR"

    objectName: prize.isVoucher ? "VoucherPopup" : "ChequePopup"

    FieldFormView {
        anchors.fill: parent
        visible: root.page.Shown !== PayoutPopup.Info
        form: root.page
        title: !root.ordering ? Texts.get("payout_title_correct")
             : root.prize.isVoucher ? Texts.get("payout_title_voucher") : Texts.get("payout_title_cheque")
        confirmValueText: root.page.ConfirmValueText
        confirmText: root.ordering ? Texts.get("payout_btn_order") : Texts.get("payout_btn_send_correction")

        BalanceBar {
            visible: root.ordering
            Layout.leftMargin: 0
            Layout.rightMargin: 0
        }
        Card {
            padding: 1.5 * Theme.gap

            PrizeSummary { prize: root.prize }
            Caption {
                objectName: "DescriptionText"
                visible: text !== ""
                text: root.page.DescriptionText
                Layout.fillWidth: true
            }
        }
        Notice {
            objectName: "NoResources"
            visible: text !== ""
            text: root.page.NoResourcesText
        }
    }
    PageView {
        objectName: "InfoHolder"
        anchors.fill: parent
        visible: root.page.Shown === PayoutPopup.Info
        title: Texts.get("payout_title_info")
        onBack: root.page.Close()

        ScrollColumn {
            Picture {
                name: root.failed ? "bear-sad" : root.prize.status === "REFUNDED" ? "bear-happy" : "bear"
                size: 1.5 * Theme.illustration
                Layout.alignment: Qt.AlignHCenter
            }
            Card {
                padding: 1.5 * Theme.gap
                border.width: Theme.line
                border.color: summary.statusColor

                PrizeSummary {
                    id: summary
                    prize: root.prize
                }
                Caption {
                    objectName: "DateText"
                    visible: root.page.DateText !== ""
                    text: Texts.get("payout_date", { date: root.page.DateText })
                }
            }
            Notice {
                objectName: "InfoDescriptionText"
                glyph: root.failed ? Icons.warning : ""
                color: root.failed ? Theme.wrong : Theme.text
                text: root.page.DescriptionText
            }
            Item { Layout.fillHeight: true }
            PrimaryButton {
                objectName: root.failed ? "Edit" : "Ok"
                text: root.failed ? Texts.get("payout_btn_correct") : Texts.get("base_btn_ok")
                onClicked: root.failed ? root.page.Edit_OnClick() : root.page.Close()
            }
        }
    }
}
