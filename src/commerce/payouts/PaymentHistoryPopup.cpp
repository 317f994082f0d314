/*
 * Lists the user's payouts page by page and opens the details of the one clicked. Open sets the
 * filter before it restarts the list, because Fetch reads that filter for every page it is asked
 * for. The details popup receives a callback that restarts the list after a correction has been
 * sent.
 */
#include "commerce/payouts/PaymentHistoryPopup.h"

#include "commerce/payouts/PayoutPopup.h"
#include "shell/analytics/AnalyticsManager.h"

namespace Scripts::Profile {

constexpr int kPaymentsPerPage = 20;

PaymentHistoryPopup::PaymentHistoryPopup()
    : Screen("Payouts/PaymentHistoryPopupView", Look::Page),
      Payments([this](int page) { return Fetch(page); },
               [](const Model::UserPayment& payment, int) { return Shop::Prize::Of(payment).Row(); }) {}

void PaymentHistoryPopup::Open(int tab) {
  Type = tab == 1 ? LoadType::ARCHIVED : LoadType::ACTIVE;
  Payments.Init();
  Show();
}

Observable<std::vector<Model::UserPayment>> PaymentHistoryPopup::Fetch(int page) const {
  const bool isActive = Type.value() == LoadType::ACTIVE;
  // Reported with page 1 only, so that loading further pages does not count as another visit.
  if (page == 1) AnalyticsManager::Event(isActive ? "aktivne_nagrade" : "isplacene_nagrade");
  return isActive ? Api::Instance().GetActivePayments(page, kPaymentsPerPage)
                  : Api::Instance().GetArchivedPayments(page, kPaymentsPerPage);
}

void PaymentHistoryPopup::Item_OnClick(int index) {
  const Model::UserPayment* payment = Payments.At(index);
  if (payment == nullptr) return;
  const Action reload = [this] { Payments.Init(); };
  // A payment of any other type opens nothing.
  if (payment->Type == Model::UserPaymentType::VOUCHER) Shop::VoucherPopup::Instance().Info(*payment, reload);
  if (payment->Type == Model::UserPaymentType::CHEQUE) Shop::ChequePopup::Instance().Info(*payment, reload);
}

}  // namespace Scripts::Profile
