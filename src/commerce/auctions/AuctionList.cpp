/*
 * Shows one tab of auctions at a time. Showing the screen or changing the tab clears the cards and
 * fetches again; the answer is wrapped into AuctionItems and handed to Cards.
 */
#include "commerce/auctions/AuctionList.h"

#include "shell/analytics/AnalyticsManager.h"

namespace Scripts::Auctions {
namespace {

constexpr int kWonAuctionsShown = 50;

struct TabSource {
  QString AnalyticsEvent;
  Observable<std::vector<Model::Auction>> Call;
};

// Making the observable sends nothing; the request starts when LoadData subscribes. Any unknown
// tab name falls through to the active auctions.
TabSource SourceOf(const QString& tab) {
  Api& api = Api::Instance();
  if (tab == "MY") return {"moje_aukcije", api.AuctionsMy(1, kWonAuctionsShown)};
  if (tab == "FINISHED") return {"zavrsene_aukcije", api.AuctionsFinished()};
  return {"aktivne_aukcije", api.AuctionsActive()};
}

}  // namespace

AuctionList::AuctionList()
    : CardScreen("Auctions/AuctionListView", Look::Embedded, /*shortDescription=*/true), CurrentTab("ACTIVE") {}

void AuctionList::OnShown() {
  CardScreen::OnShown();
  LoadData(1);
}

void AuctionList::SetTab(const QString& tab) {
  if (tab == CurrentTab) return;
  CurrentTab = tab;
  LoadData(1);
}

void AuctionList::LoadData(int page) {
  const TabSource source = SourceOf(CurrentTab);
  if (page == 1) {
    // The cards shown have missed every update since they were drawn.
    Cards.Clear();
    AnalyticsManager::Event(source.AnalyticsEvent);
  }
  // Set before subscribing, so that a failure reported at once can still switch the loading state
  // off.
  Cards.IsLoading = true;
  Cards.NoItems = false;
  // The subscription must be kept, because it owns the observer that holds these handlers.
  _request = source.Call.Subscribe([this](const std::vector<Model::Auction>& auctions) { RenderData(auctions); },
                                   [this](const Failure&) { Cards.IsLoading = false; });
}

void AuctionList::RenderData(const std::vector<Model::Auction>& auctions) {
  std::vector<AuctionItem> items;
  items.reserve(auctions.size());
  // Each item starts anew, with Expired false.
  for (const Model::Auction& auction : auctions) items.push_back({auction});
  Cards.Set(std::move(items));
}

}  // namespace Scripts::Auctions
