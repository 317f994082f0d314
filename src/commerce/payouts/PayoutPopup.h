#pragma once

#include "commerce/form/FieldForm.h"
#include "commerce/payouts/Prize.h"

namespace Scripts::Shop {

// Orders a voucher or a cheque, shows a past payout, and corrects the details of one that failed.
class PayoutPopup : public FieldForm {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Purpose { Order, Info, Correct };
  Q_ENUM(Purpose)

  VIEW_STATE(Purpose, Shown)
  VIEW_STATE(QVariantMap, Item)
  VIEW_STATE(QString, DescriptionText)
  VIEW_STATE(QString, NoResourcesText)
  VIEW_STATE(QString, ConfirmValueText)
  VIEW_STATE(QString, DateText)

 public:
  void Info(const Model::UserPayment& payment, Action onUpdate);
  Q_INVOKABLE void Edit_OnClick();

 protected:
  // The text keys of one kind of prize start alike.
  explicit PayoutPopup(QString textPrefix);

  void Order(const Prize& prize, Action onBuy);

 private:
  void SetForm(Purpose purpose);
  QVariantMap Header() const;
  Observable<QString> Request() const override;
  void OnSent() override;

  QString _textPrefix;
  Prize _prize;
  Action _followUp;
};

class VoucherPopup : public PayoutPopup, public Service<VoucherPopup> {
 public:
  VoucherPopup() : PayoutPopup("shop_voucher_") {}

  void Open(const Model::VoucherPackage& voucher, Action onBuy) { Order(Prize::Of(voucher), std::move(onBuy)); }
};

class ChequePopup : public PayoutPopup, public Service<ChequePopup> {
 public:
  ChequePopup() : PayoutPopup("shop_cheques_") {}

  void Open(const Model::Cheque& cheque, Action onBuy) { Order(Prize::Of(cheque), std::move(onBuy)); }
};

}  // namespace Scripts::Shop
