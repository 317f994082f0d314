#pragma once

#include "commerce/auctions/CardScreen.h"
#include "platform/Service.h"

namespace Scripts::Auctions {

// The running, the finished and the won auctions. Each tab shows the one answer of its request, whole.
class AuctionList : public Scripts::Auctions::CardScreen, public Service<AuctionList> {
  Q_OBJECT
  QML_SCREEN
  // "ACTIVE", "FINISHED" or "MY".
  VIEW_STATE(QString, CurrentTab)

 public:
  AuctionList();

  Q_INVOKABLE void SetTab(const QString& tab);
  // The cards shown stay until the answer comes. The page is never sent: only a first one counts as a visit.
  void LoadData(int page);

 private:
  void OnShown() override;
  void RenderData(const std::vector<Model::Auction>& auctions);

  Subscription _request;
};

}  // namespace Scripts::Auctions
