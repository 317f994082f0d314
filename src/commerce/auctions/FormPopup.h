#pragma once

#include "commerce/form/FieldForm.h"

namespace Scripts::Auctions {

// Where to deliver a prize. After a failed delivery it corrects the details sent before.
class FormPopup : public FieldForm, public Service<FormPopup> {
  Q_OBJECT
  QML_NAMED_ELEMENT(AuctionFormPopup)
  QML_UNCREATABLE("Owned by C++")
  VIEW_STATE(QString, Prize)
  VIEW_STATE(bool, Correcting)

 public:
  FormPopup() : FieldForm("Auctions/FormPopupView") {}

  void Open(const Model::Auction& auction, Action onSubmit);

 private:
  Observable<QString> Request() const override;
  void OnSent() override;

  qint64 _auctionId = 0;
  Action _onSubmit;
};

}  // namespace Scripts::Auctions
