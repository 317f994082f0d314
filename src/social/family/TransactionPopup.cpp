/*
 * Lets the user pick one of the offered amounts and sends it to the recipient. Open resets the
 * choice and fetches the options before it shows anything, OnSelect moves the selection, and
 * Submit_OnClick sends it, then closes the popup and loads the user again.
 */
#include "social/family/TransactionPopup.h"

#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"

namespace Scripts::Auctions {

using Model::FamilyTransactionOption;

TransactionPopup::TransactionPopup()
    : Screen("Family/TransactionPopupView", Look::Dialog),
      Selected(-1),
      Options([](const FamilyTransactionOption& option, int) {
        return QVariantMap{{"name", "option_" + QString::number(option.Diamonds)},
                           {"text", App::NFI.Whole(option.Diamonds)}};
      }) {}

void TransactionPopup::Open(const Model::User& recipient) {
  _recipientId = recipient.Id;
  Username = recipient.Username;
  AvatarUrl = recipient.AvatarUrl;
  Selected = -1;
  Options.Clear();
  const auto show = [this](const std::vector<FamilyTransactionOption>& options) {
    Options.Set(options);
    Show();
  };
  // Kept so that Close can drop a request still under way, whose answer would otherwise show the
  // popup again.
  _optionsRequest = WithLoader(Api::Instance().FamilyTransactionsOptions()).Subscribe(show, ShowFailure);
}

void TransactionPopup::Close() {
  _optionsRequest.Dispose();
  Hide();
}

void TransactionPopup::OnSelect(int index) {
  const auto* option = Options.At(index);
  if (option == nullptr) return;
  // Widened before the addition, so the sum is made in 64 bits: 500 with a commission of 25 gives
  // 525.
  Cost = App::NFI.Whole(qint64{option->Diamonds} + option->Commission);
  Selected = index == Selected ? -1 : index;
}

void TransactionPopup::Submit_OnClick() {
  const auto* option = Options.At(Selected);
  if (!IsOpen || option == nullptr) return;
  _transfer.Send(Api::Instance().FamilyNewTransaction(_recipientId, option->Diamonds), [this] {
    Close();
    UserDataManager::Instance().LoadMe();
  });
}

}  // namespace Scripts::Auctions
