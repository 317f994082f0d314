#pragma once

#include "shell/ui/Rows.h"
#include "shell/ui/Screen.h"
#include "social/common/BusyCall.h"

namespace Scripts::Auctions {

// Sends one of the amounts of diamonds that the server offers to a member of the family.
class TransactionPopup : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, Username)
  VIEW_STATE(QString, AvatarUrl)
  VIEW_PART(RowModel, Options)
  // The option's row, or -1.
  VIEW_STATE(int, Selected)
  // The amount and its commission.
  VIEW_STATE(QString, Cost)

 public:
  TransactionPopup();

  // Shows once the options have come.
  void Open(const Model::User& recipient);
  void Close() override;

  // The selected option is switched off, any other takes its place.
  Q_INVOKABLE void OnSelect(int index);
  Q_INVOKABLE void Submit_OnClick();

  Rows<Model::FamilyTransactionOption> Options;

 private:
  qint64 _recipientId = 0;
  Social::BusyCall _transfer;
  Subscription _optionsRequest;
};

}  // namespace Scripts::Auctions
