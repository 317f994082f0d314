/*
 * Shows a single auction as a list of one card, with the bids behind the leader below it. Opening
 * the popup and each later change of the card both lead to CurrentBidsList, which drops the former
 * request and starts over. One subscription holds first the request and then the short delay
 * before the rows appear, so disposing it cancels whichever is under way.
 */
#include "commerce/auctions/InfoPopup.h"

#include "platform/Clock.h"
#include "shell/text/Formats.h"

namespace Scripts::Auctions {
namespace {

using BidRows = std::vector<QVariantMap>;

constexpr Duration kBidsDelay = 400ms;

QVariantMap BidRow(const QString& prefix, const Model::User& user, const QString& amount) {
  return {{"name", prefix + QString::number(user.Id)},
          {"username", user.Username},
          {"avatarUrl", user.AvatarUrl},
          {"amount", amount}};
}

QVariantMap RowOf(const Model::User& bidder) { return BidRow("user_bid_lu_", bidder, ""); }

QVariantMap RowOf(const Model::AuctionBid& bid) {
  // A bid can come without its user; a default one then fills the row.
  return BidRow("user_bid_", bid.User.value_or(Model::User()), Formats::NFI.Whole(bid.Amount));
}

// The first entry is the leader, whom the card shows.
template <class Entry>
BidRows RowsAfterFirst(const std::vector<Entry>& entries) {
  BidRows rows;
  // Three entries give rows for the second and third. One entry or none gives an empty list.
  for (size_t index = 1; index < entries.size(); ++index) rows.push_back(RowOf(entries[index]));
  return rows;
}

Observable<BidRows> OtherBidsOf(const Model::Auction& auction) {
  Api& api = Api::Instance();
  return auction.Type == Model::AuctionType::LOWEST_UNIQUE
             ? api.AuctionsBidders(auction.Id).Map(&RowsAfterFirst<Model::User>)
             : api.AuctionsBids(auction.Id).Map(&RowsAfterFirst<Model::AuctionBid>);
}

}  // namespace

InfoPopup::InfoPopup()
    : CardScreen("Auctions/InfoPopupView", Look::Page, /*shortDescription=*/false),
      OtherBids([](const QVariantMap& row, int) { return row; }) {}

void InfoPopup::Open(const Model::Auction& auction) {
  Cards.Set({{auction}});
  Show();
  // Has to follow Show, because the list is not requested while the popup is closed.
  CurrentBidsList();
}

void InfoPopup::Open(qint64 auctionId) {
  Send(Api::Instance().AuctionsInfo(auctionId), this, [this](const Model::Auction& auction) { Open(auction); });
}

void InfoPopup::OnHidden() {
  CardScreen::OnHidden();
  _bidListRequest.Dispose();
}

void InfoPopup::CurrentBidsList() {
  // Needs a card to be there: Open sets one first, and OnCardChanged is called only after SetData
  // has found its card.
  const Model::Auction& auction = Cards.Records().front().Data;
  _bidListRequest.Dispose();
  OtherBids.Clear();
  BidsHolder = auction.Status == Model::AuctionStatusType::ACTIVE && auction.LeadingBidder.has_value();
  if (!BidsHolder || !IsOpen) return;

  OtherBids.IsLoading = true;
  _bidListRequest = OtherBidsOf(auction).Subscribe(
      [this](const BidRows& rows) {
        // Takes the place of the finished request, so a reload or hiding within the delay also
        // keeps these old rows from appearing.
        _bidListRequest = Clock::Instance().After(kBidsDelay, [this, rows] { OtherBids.Set(rows); });
      },
      [this](const Failure& failure) {
        OtherBids.IsLoading = false;
        Api::ErrorPopup(failure);
      });
}

}  // namespace Scripts::Auctions
