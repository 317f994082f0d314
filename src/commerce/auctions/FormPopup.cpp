/*
 * Opens the recipient form for one auction's prize, sends its fields with the auction's id, and
 * tells the caller once they are accepted.
 */
#include "commerce/auctions/FormPopup.h"

namespace Scripts::Auctions {

void FormPopup::Open(const Model::Auction& auction, Action onSubmit) {
  _auctionId = auction.Id;
  _onSubmit = std::move(onSubmit);
  Prize = auction.Name;
  // Chosen once on opening; Request reads it later to pick between correcting and creating.
  Correcting = auction.PaymentStatus == Model::AuctionPaymentStatus::ERROR;
  OpenForm(FieldGroup::Recipient());
}

Observable<QString> FormPopup::Request() const {
  return Call(Correcting ? &Api::AuctionUpdatePaymentDetails : &Api::AuctionCreatePaymentRequest, _auctionId);
}

void FormPopup::OnSent() {
  if (_onSubmit) _onSubmit();
}

}  // namespace Scripts::Auctions
