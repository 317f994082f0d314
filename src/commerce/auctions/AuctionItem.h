#pragma once

#include <QVariantMap>

#include "backend/api/Api.h"

namespace Scripts::Auctions {

bool IsLedByMe(const Model::Auction& auction);

// One auction as its card shows it. AuctionCard.qml draws what Present gives.
struct AuctionItem {
  QVariantMap Present(bool shortDescription) const;

  Duration Remaining() const;
  // Only in its last hour.
  bool IsTicking() const;
  // Moves through the photos and wraps at both ends.
  void TurnPhoto(int step);

  Model::Auction Data;
  // The countdown has run out, and the server has been asked how the auction ended.
  bool Expired = false;
};

}  // namespace Scripts::Auctions
