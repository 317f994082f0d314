/*
 * Keeps auction cards in step with the server and routes their buttons to the popups that handle
 * them. New auction data comes from a broadcast through UpdateData or from a fetch through
 * SelfUpdate, and both end in SetData, which then calls OnCardChanged. A timer that runs from
 * OnShown to OnHidden marks expired cards and fetches them anew. A prize request passes the
 * question, where one is due, before the form opens.
 */
#include "commerce/auctions/CardScreen.h"

#include "backend/realtime/ApiSocketIO.h"
#include "commerce/auctions/BidPopup.h"
#include "commerce/auctions/FormPopup.h"
#include "commerce/auctions/InfoPopup.h"
#include "commerce/auctions/QuestionPopup.h"
#include "platform/Clock.h"
#include "shell/app/App.h"
#include "shell/ui/Popup.h"
#include "shell/ui/ViewServices.h"

namespace Scripts::Auctions {

CardScreen::CardScreen(const QString& view, Look look, bool shortDescription)
    : Screen(view, look),
      Cards([shortDescription](const AuctionItem& item, int) { return item.Present(shortDescription); }) {
  WhileOpen(ApiSocketIO::Instance(), &ApiSocketIO::OnAuctionUpdate, &CardScreen::UpdateData);
}

void CardScreen::OnShown() {
  _updateTimer = Clock::Instance().Every(1s, [this] { Tick(); });
}

// Gives -1 when no card shows the auction. UpdateData passes that straight to Cards.At and relies
// on getting null for it.
int CardScreen::IndexOf(qint64 auctionId) const {
  const auto& items = Cards.Records();
  const auto found = std::ranges::find(items, auctionId, [](const AuctionItem& item) { return item.Data.Id; });
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void CardScreen::UpdateData(const Model::Auction& auction) {
  const AuctionItem* shown = Cards.At(IndexOf(auction.Id));
  if (shown == nullptr) return;
  Model::Auction update = auction;
  // The broadcast's own value is replaced by the one from the card, which came with a record meant
  // for this user.
  update.BiddingAvailable = shown->Data.BiddingAvailable;
  SetData(update);
}

void CardScreen::SetData(const Model::Auction& auction) {
  const int index = IndexOf(auction.Id);
  if (index < 0) return;
  // The whole item is rebuilt from the record, so what was kept beside the old record, such as the
  // Expired mark, is not carried over.
  Cards.Edit(index, [&auction](AuctionItem& item) { item = {auction}; });
  OnCardChanged();
}

void CardScreen::Tick() {
  // The loop ends at the first index without a card, so an empty list does nothing.
  for (int index = 0; const AuctionItem* shown = Cards.At(index); ++index) {
    if (!shown->IsTicking()) continue;
    Cards.Edit(index, [](AuctionItem& item) { item.Expired = item.Remaining() == Duration::zero(); });
    // The server decides what became of the auction. As long as the card still counts as ticking
    // with no time left, each tick asks again.
    if (shown->Expired) SelfUpdate(shown->Data.Id);
  }
}

// The row is looked up only when the reply arrives. If the card is gone by then, SetData does
// nothing, but the signal still goes out.
void CardScreen::SelfUpdate(qint64 auctionId) {
  Send(Api::Instance().AuctionsInfo(auctionId), this, [this](const Model::Auction& auction) {
    SetData(auction);
    emit OnSelfUpdate(auction);
  });
}

void CardScreen::TurnPhoto(int index, int step) {
  Cards.Edit(index, [step](AuctionItem& item) { item.TurnPhoto(step); });
}

void CardScreen::Bid_OnClick(int index) const {
  if (const AuctionItem* item = Cards.At(index)) BidPopup::Instance().Open(item->Data);
}

void CardScreen::View_OnClick(int index) const {
  if (const AuctionItem* item = Cards.At(index)) InfoPopup::Instance().Open(item->Data);
}

void CardScreen::Info_OnClick(int index) const {
  const AuctionItem* item = Cards.At(index);
  if (item == nullptr) return;
  const bool lowestUnique = item->Data.Type == Model::AuctionType::LOWEST_UNIQUE;
  IWebView::Instance().Open(App::Instance().Config.PortalUrl +
                            (lowestUnique ? "/pages/counter-auctions" : "/pages/auctions"));
}

void CardScreen::CreateRequest_OnClick(int index) {
  using State = Model::AuctionQuestionnaireStateType;
  const AuctionItem* item = Cards.At(index);
  if (item == nullptr) return;
  const Model::Auction& auction = item->Data;
  // Other auction types and a passed question go straight to the form. A failed question ends the
  // matter and the button does nothing; any other state leads to the question first.
  if (auction.Type != Model::AuctionType::LOWEST_UNIQUE || auction.QuestionnaireState == State::SUCCESS) {
    OpenRequestForm(auction);
  } else if (auction.QuestionnaireState != State::FAIL) {
    OfferQuestion(auction);
  }
}

void CardScreen::OfferQuestion(const Model::Auction& auction) {
  QuestionPopup::Instance().Prepare();
  // Copies the auction, because the caller's reference points into Cards and the user may confirm
  // after the cards were reloaded.
  const auto start = [this, auction] {
    QuestionPopup::Instance().Open(auction, [this, auction](bool correct) { OnQuestionAnswered(auction, correct); });
  };
  Popup::Instance().Confirm({.Key = "auction_lu_question_confirm",
                             .Title = App::T("auction_lu_question_confirm_popup_title"),
                             .Text = App::T("auction_lu_question_confirm_popup_text"),
                             .TopButtonText = App::T("auction_lu_question_confirm_popup_start_btn"),
                             .BottomButtonText = App::T("auction_lu_question_confirm_popup_next_time_btn"),
                             .Status = PopupStatus::Warning,
                             .TopActionButton = start},
                            this);
}

void CardScreen::OnQuestionAnswered(const Model::Auction& auction, bool correct) {
  // Refreshed after a wrong answer too, since the questionnaire's state on the card decides what
  // its button does next.
  SelfUpdate(auction.Id);
  InfoPopup::Instance().Close();
  if (correct) OpenRequestForm(auction);
}

void CardScreen::OpenRequestForm(const Model::Auction& auction) {
  // Runs once the details were accepted, and needs only the id to refresh the card.
  FormPopup::Instance().Open(auction, [this, id = auction.Id] {
    InfoPopup::Instance().Close();
    SelfUpdate(id);
  });
}

}  // namespace Scripts::Auctions
