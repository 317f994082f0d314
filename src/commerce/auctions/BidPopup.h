#pragma once

#include "backend/api/Api.h"
#include "shell/ui/Screen.h"

namespace Scripts::Auctions {

// Places a bid. The request's reply says only that the bid was received; what became of it comes on the real-time
// channel, before that reply, after it or never. No second bid goes out until both are settled.
class BidPopup : public Screen, public Service<BidPopup> {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, Name)
  VIEW_STATE(bool, LowestUnique)
  VIEW_STATE(QString, CurrentBid)
  // The bids that a standard auction allows, each with its value and text.
  VIEW_STATE(QVariantList, Offers)
  // Off for a moment when the offers appear or change, so that a tap aimed at what was there before buys nothing.
  VIEW_STATE(bool, OffersReady)
  VIEW_INPUT(QString, LowestUniqueInputBid)

 public:
  BidPopup();

  void Open(const Model::Auction& auction);
  // By value and not by index: the offers can change under the finger.
  Q_INVOKABLE void Bid(int value);
  Q_INVOKABLE void BidLowestUnique_OnClick();

 private:
  bool IsLocked() const { return _sending || _awaitingAnswer; }
  void Render(const Model::Auction& auction);
  void CoverUntilAnswered();
  void EndWait();
  void OnAuctionUpdateSocket(const Model::Auction& auction);
  void OnAuctionBidOutcomeSocket(const Model::AuctionBidOutcome& outcome);
  void OnHidden() override;

  qint64 _auctionId = 0;
  bool _sending = false;
  bool _awaitingAnswer = false;
  // Our own share of the busy overlay, so that we never close another screen's.
  Subscription _overlay;
  Subscription _patience;
  Subscription _offersPause;
};

}  // namespace Scripts::Auctions
