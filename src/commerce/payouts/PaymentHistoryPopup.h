#pragma once

#include "backend/model/Commerce.h"
#include "platform/Service.h"
#include "shell/ui/PagedList.h"
#include "shell/ui/Screen.h"

namespace Scripts::Profile {

// The user's vouchers and cheques: those on their way, and those paid out.
class PaymentHistoryPopup : public Screen, public Service<PaymentHistoryPopup> {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class LoadType { ACTIVE, ARCHIVED };
  Q_ENUM(LoadType)

  VIEW_STATE(LoadType, Type)
  VIEW_PART(RowModel, Payments)

 public:
  PaymentHistoryPopup();

  // Tab 1 holds what is paid out; any other number opens the first tab.
  Q_INVOKABLE void Open(int tab = 0);
  Q_INVOKABLE void Item_OnClick(int index);

  PagedList<Model::UserPayment> Payments;

 private:
  Observable<std::vector<Model::UserPayment>> Fetch(int page) const;
};

}  // namespace Scripts::Profile
