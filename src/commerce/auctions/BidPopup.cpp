/*
 * Shows one auction's bidding state and carries a bid from the tap to its outcome. Open picks the
 * auction and Render fills the view, then does so again for each update that leaves somebody else
 * in the lead. Bid sets two marks, one for the request and one for the answer on the real-time
 * channel, and IsLocked refuses another bid while either stands. The channel's handlers drop
 * events about other auctions, and hiding the popup ends the wait for an answer.
 */
#include "commerce/auctions/BidPopup.h"

#include "backend/realtime/ApiSocketIO.h"
#include "backend/signin/UserDataManager.h"
#include "commerce/auctions/AuctionItem.h"
#include "platform/Clock.h"
#include "shell/text/Formats.h"
#include "shell/ui/LoaderPopup.h"
#include "shell/ui/Popup.h"

namespace Scripts::Auctions {
namespace {

// An answer can also go missing on a channel that stays up.
constexpr Duration kLongestWait = 15s;
constexpr Duration kOffersPause = 400ms;
// OnHidden compares the shared popup's key with this one to tell our confirmation from another
// screen's notice.
constexpr auto kConfirmKey = "auction_lu_bid_confirm";

}  // namespace

BidPopup::BidPopup() : Screen("Auctions/BidPopupView", Look::Dialog) {
  const ApiSocketIO& channel = ApiSocketIO::Instance();
  WhileOpen(channel, &ApiSocketIO::OnAuctionUpdate, &BidPopup::OnAuctionUpdateSocket);
  WhileOpen(channel, &ApiSocketIO::OnAuctionBidOutcome, &BidPopup::OnAuctionBidOutcomeSocket);
  // A lost channel cannot be counted on for the answer, so the wait ends here and not at its time
  // limit.
  WhileOpen(channel, &ApiSocketIO::OnDisconnected, &BidPopup::EndWait);
}

void BidPopup::Open(const Model::Auction& auction) {
  if (auction.Type == Model::AuctionType::STANDARD && auction.CurrentBidOptions.empty()) {
    Popup::Instance().Notice({.Key = "auction_no_bid",
                              .Title = Formats::T("auction_no_bid_popup_title"),
                              .Text = Formats::T("auction_no_bid_popup_text"),
                              .Status = PopupStatus::Warning});
    return;
  }
  // The exchange stores the new id and returns the old one. Reopening on the same auction keeps a
  // wait that is still running; another auction drops it.
  if (std::exchange(_auctionId, auction.Id) != auction.Id) EndWait();
  LowestUniqueInputBid = QString();
  Render(auction);
  Show();
}

void BidPopup::Render(const Model::Auction& auction) {
  QVariantList offers;
  if (auction.Type == Model::AuctionType::STANDARD) {
    for (const int value : auction.CurrentBidOptions) {
      offers += QVariantMap{{"value", value}, {"text", Formats::NFI.Whole(value)}};
    }
  }
  Name = auction.Name;
  LowestUnique = auction.Type == Model::AuctionType::LOWEST_UNIQUE;
  // Before the first bid there is no leading price: with a LeadingPrice of 0 and a StartPrice of
  // 50 the view shows 50.
  CurrentBid = Formats::NFI.Whole(auction.LeadingPrice > 0 ? auction.LeadingPrice : auction.StartPrice);
  // An update with the same offers must not switch the buttons off again, or a busy auction would
  // keep interrupting the user.
  if (IsOpen && offers == Offers.value()) return;
  Offers = offers;
  OffersReady = false;
  _offersPause = Clock::Instance().After(kOffersPause, [this] { OffersReady = true; });
}

void BidPopup::BidLowestUnique_OnClick() {
  bool isNumber = false;
  // Empty text, letters and numbers too large for an int leave isNumber false, and the tap does
  // nothing.
  const int value = LowestUniqueInputBid.value().toInt(&isNumber);
  if (!IsOpen || IsLocked() || !isNumber) return;
  Popup::Instance().Confirm(
      {.Key = kConfirmKey,
       .Title = Formats::T("auction_lu_bid_confirm_popup_title"),
       .Text = Formats::T("auction_lu_bid_confirm_popup_text", {}, {{"amount", Formats::NFI.Whole(value)}}),
       .TopButtonText = Formats::T("base_btn_yes"),
       .BottomButtonText = Formats::T("base_btn_no"),
       .Status = PopupStatus::Warning,
       .TopActionButton = [this, value] { Bid(value); }},
      this);
}

void BidPopup::Bid(int value) {
  // Checked again because the lowest-unique path comes here from a confirmation, and the state may
  // have changed while that was open.
  if (!IsOpen || IsLocked()) return;
  _sending = true;
  // Without a connection only the reply is waited for. Set before sending, because the answer can
  // overtake the reply.
  _awaitingAnswer = ApiSocketIO::Instance().IsConnected();
  Send(
      WithLoader(Api::Instance().AuctionsCreateBid(_auctionId, value)), this,
      [this] {
        _sending = false;
        // If the answer came first, EndWait has already cleared the mark and no overlay is needed.
        if (_awaitingAnswer) CoverUntilAnswered();
      },
      [this](const Failure& failure) {
        _sending = false;
        EndWait();
        Api::ErrorPopup(failure);
      });
}

void BidPopup::CoverUntilAnswered() {
  LoaderPopup::Instance().Open();
  _overlay = Subscription([] {
    if (auto* loader = LoaderPopup::Find()) loader->Close();
  });
  _patience = Clock::Instance().After(kLongestWait, [this] { EndWait(); });
}

// Leaves _sending alone: an answer that comes before the reply must not unlock the popup while the
// request is still pending.
void BidPopup::EndWait() {
  _awaitingAnswer = false;
  _overlay.Dispose();
  _patience.Dispose();
}

void BidPopup::OnAuctionUpdateSocket(const Model::Auction& auction) {
  if (auction.Id != _auctionId) return;
  EndWait();
  if (!IsLedByMe(auction)) return Render(auction);
  UserDataManager::Instance().LoadMe();
  Close();
}

void BidPopup::OnAuctionBidOutcomeSocket(const Model::AuctionBidOutcome& outcome) {
  const auto& me = UserDataManager::Instance().Me();
  if (!me || outcome.UserId != me->Id || outcome.AuctionId != _auctionId) return;
  // A bid that does not lead may have been paid for all the same.
  UserDataManager::Instance().LoadMe();
  Close();
  Popup::Instance().Notice({.Key = "auction_bid_outcome",
                            .Title = Formats::T("auction_bid_popup_message_title"),
                            .Text = outcome.Message,
                            .Status = PopupStatus::Warning});
}

void BidPopup::OnHidden() {
  EndWait();
  // The confirmation's button would bid through this popup, so it goes away together with it.
  if (Popup& popup = Popup::Instance(); popup.IsOpen && popup.Key.value() == kConfirmKey) popup.Close();
}

}  // namespace Scripts::Auctions
