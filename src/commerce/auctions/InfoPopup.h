#pragma once

#include "commerce/auctions/CardScreen.h"
#include "platform/Service.h"

namespace Scripts::Auctions {

// One auction in detail: its whole card and, while it runs, the bidders behind the leader.
class InfoPopup : public Scripts::Auctions::CardScreen, public Service<InfoPopup> {
  Q_OBJECT
  QML_NAMED_ELEMENT(AuctionInfoPopup)
  QML_UNCREATABLE("Owned by C++")
  VIEW_STATE(bool, BidsHolder)
  VIEW_PART(RowModel, OtherBids)

 public:
  InfoPopup();

  void Open(const Model::Auction& auction);
  void Open(qint64 auctionId);

  Rows<QVariantMap> OtherBids;

 private:
  void OnHidden() override;
  void OnCardChanged() override { CurrentBidsList(); }
  void CurrentBidsList();

  Subscription _bidListRequest;
};

}  // namespace Scripts::Auctions
