/*
 * Takes one form through ordering a prize, showing a past payout and correcting its details. Order
 * and Info store the prize and the follow-up first, and the texts, the fields and the request are
 * all derived from that stored prize. Info shows the payout without opening the form, and
 * Edit_OnClick leads on from there to the correction.
 */
#include "commerce/payouts/PayoutPopup.h"

#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"

namespace Scripts::Shop {
namespace {

// A cheque sent by post needs only the common fields. Any other payment method, Null included,
// also asks for an account number.
std::vector<FieldGroup> GroupsFor(const Prize& prize) {
  if (prize.IsVoucher) return FieldGroup::Recipient({FieldGroup::Email()});
  if (prize.PaymentMethod == Model::UserPaymentMethod::POST) return FieldGroup::Recipient();
  return FieldGroup::Recipient({FieldGroup::AccountNumber()});
}

}  // namespace

PayoutPopup::PayoutPopup(QString textPrefix)
    : FieldForm("Payouts/PayoutPopupView"), _textPrefix(std::move(textPrefix)) {}

void PayoutPopup::Order(const Prize& prize, Action onBuy) {
  _prize = prize;
  _followUp = std::move(onBuy);
  SetForm(Purpose::Order);
}

void PayoutPopup::Info(const Model::UserPayment& payment, Action onUpdate) {
  _prize = Prize::Of(payment);
  _followUp = std::move(onUpdate);
  Item = Header();
  DescriptionText = App::T(_textPrefix + "info_descriptin_" + NameOf(payment.Status));
  DateText = payment.Date == kEarliest ? "" : FormatLocal(payment.Date, "d.M.yyyy");
  Shown = Purpose::Info;
  Show();
}

// Unlike a tile or a row, the form gives a voucher's amount without its unit too.
QVariantMap PayoutPopup::Header() const {
  QVariantMap row = _prize.Row();
  row["amount"] = App::NFI.Whole(_prize.Amount);
  return row;
}

void PayoutPopup::Edit_OnClick() {
  // The status is empty for a prize on offer, and an empty optional never equals ERROR, so only a
  // failed payout can be edited.
  if (IsOpen && Shown.value() == Purpose::Info && _prize.Status == Model::UserPaymentStatus::ERROR) {
    SetForm(Purpose::Correct);
  }
}

void PayoutPopup::SetForm(Purpose purpose) {
  const auto& me = UserDataManager::Instance().Me();
  // Only an order costs diamonds. A balance equal to the price is enough: at a price of 500, a
  // user with 499 gets the text and one with 500 does not.
  const bool isShort = purpose == Purpose::Order && me && me->Diamonds < _prize.Price;
  NoResourcesText = isShort
                        ? App::T(_textPrefix + "buy_no_resorces_diamonds", "",
                                 {{"diamonds", App::ToEngineeringNotation(static_cast<double>(me->Diamonds), false)}})
                        : "";
  // A prize made from a payout has the price 0, so a correction shows no such text.
  ConfirmValueText = _prize.Price > 0
                         ? App::T(_textPrefix + "buy_confirm_info_value", "",
                                  {{"amount", App::NFI.Whole(_prize.Amount)}, {"price", App::NFI.Whole(_prize.Price)}})
                         : "";
  DescriptionText =
      _prize.IsVoucher ? _prize.Description : App::T("shop_cheques_buy_descriptin_" + NameOf(_prize.PaymentMethod), "");
  Item = Header();
  Shown = purpose;
  OpenForm(GroupsFor(_prize));
}

// The id follows the purpose: an order sends that of the package or cheque, a correction that of
// the payment, because Info built the prize from it.
Observable<QString> PayoutPopup::Request() const {
  const bool isOrder = Shown.value() == Purpose::Order;
  if (_prize.IsVoucher) {
    return Call(isOrder ? &Api::BuyShopVouchersPackage : &Api::UpdateVouchersPaymentDetails, _prize.Id, "email");
  }
  return Call(isOrder ? &Api::BuyShopChequesPackage : &Api::UpdateChequePaymentDetails, _prize.Id, "accountNumber");
}

void PayoutPopup::OnSent() {
  // The follow-up is taken out before it runs, so it runs once at most, and one that it stores by
  // opening this popup again is not lost.
  if (const Action followUp = std::exchange(_followUp, nullptr)) followUp();
}

}  // namespace Scripts::Shop
