/*
 * Turns an auction into the flat map that its card draws. Present combines two independent parts:
 * PriceRow chooses the leader and price, and a CardState gives the colour, the timer text and the
 * button. A running auction gets its state from the time left, a finished one from its
 * questionnaire and payment. Nothing is cached, so a countdown moves only when Present is called
 * again.
 */
#include "commerce/auctions/AuctionItem.h"

#include <QTextBoundaryFinder>

#include "backend/model/NetworkTime.h"
#include "backend/signin/UserDataManager.h"
#include "shell/text/Formats.h"

namespace Scripts::Auctions {
namespace {

using Model::AuctionType;
using Payment = Model::AuctionPaymentStatus;
using Questionnaire = Model::AuctionQuestionnaireStateType;
using Status = Model::AuctionStatusType;

constexpr int kShortTextLength = 120;

// The functions below fill this by position, so the order of the fields matters. An untouched one
// is the neutral card: no button, no icon.
struct CardState {
  // By its name in the Theme.
  QString Color = "sky";
  QString Text = Formats::T("auction_item_timer_text_NULL");
  // "bid", "claim" or none.
  QString Action;
  bool WictoryIcon = false;
};

// Counts characters as a reader does, so that an accent or an emoji is never cut in two.
QString Shortened(const QString& text) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  // Steps over up to 120 characters. A text that ends sooner, an empty one included, is returned
  // whole, and so is one of exactly 120; with 121 the last is replaced by the dots.
  for (int count = 0; count < kShortTextLength; ++count) {
    if (characters.toNextBoundary() < 0) return text;
  }
  return characters.position() == text.size() ? text : text.left(characters.position()).trimmed() + "...";
}

CardState RunningState(const Model::Auction& auction, Duration remaining) {
  const bool lowestUnique = auction.Type == AuctionType::LOWEST_UNIQUE;
  // The leader cannot outbid himself. BiddingAvailable counts only for a lowest-unique auction;
  // elsewhere it is ignored.
  const bool canBid = !IsLedByMe(auction) && (!lowestUnique || auction.BiddingAvailable);
  return {lowestUnique ? "sky" : "orange", FormatTimeWithDays(remaining), canBid ? "bid" : ""};
}

CardState UnansweredState(const Model::Auction& auction) {
  if (auction.QuestionnaireState == Questionnaire::Null) return {};
  // Without a leading bidder there is nobody to wait for, so the card shows a failure even if the
  // questionnaire is not marked as failed.
  if (auction.QuestionnaireState == Questionnaire::FAIL || !auction.LeadingBidder) {
    return {"wrong", Formats::T("auction_item_timer_text_lu_FAIL")};
  }
  return {"honey", Formats::T("auction_item_timer_text_lu_WAITING"), IsLedByMe(auction) ? "claim" : ""};
}

// Expects an auction led by the user. "claim" is offered while payment is waiting and again after
// an error, but not once it is processing or awarded.
CardState WonState(const Model::Auction& auction) {
  const QString text = Formats::T("auction_item_timer_text_" + Model::NameOf(auction.PaymentStatus));
  switch (auction.PaymentStatus) {
    case Payment::WAITING:
      // A lowest-unique win also reaches this case after its questionnaire succeeds, but shows no
      // victory icon.
      return {"honey", text, "claim", auction.Type == AuctionType::STANDARD};
    case Payment::PROCESSING:
      return {"purple", text};
    case Payment::AWARDED:
      return {"right", text};
    case Payment::ERROR:
      return {"wrong", text, "claim"};
    case Payment::Null:
      break;
  }
  return {};
}

CardState FinishedState(const Model::Auction& auction) {
  // A lowest-unique auction has no settled winner until the questionnaire succeeds, so payment is
  // not looked at before then.
  if (auction.Type == AuctionType::LOWEST_UNIQUE && auction.QuestionnaireState != Questionnaire::SUCCESS) {
    return UnansweredState(auction);
  }
  return IsLedByMe(auction) ? WonState(auction) : CardState();
}

QString LeaderTitle(const Model::Auction& auction) {
  if (auction.Status == Status::FINISHED) return Formats::T("auction_item_label_offer_end");
  return auction.Type == AuctionType::LOWEST_UNIQUE ? Formats::T("auction_item_label_offer_lowest")
                                                    : Formats::T("auction_item_label_offer_current");
}

// The leader, or in a standard auction my offer or the start price. What is not shown is empty.
QVariantMap PriceRow(const Model::Auction& auction) {
  const bool standard = auction.Type == AuctionType::STANDARD;
  const bool mine = IsLedByMe(auction);
  QVariantMap row{{"hasLeader", false}, {"leader", ""}, {"avatarUrl", ""}, {"priceTitle", ""}, {"price", ""}};
  // A standard auction led by someone else shows that leader and price; led by the user, "my
  // offer"; with no bids, the start price. A lowest-unique auction shows its leader, the user
  // included, and without one the row stays blank.
  if (auction.LeadingBidder && !(mine && standard)) {
    // In a lowest-unique auction the leading price stays hidden while bidding runs, and afterwards
    // until the questionnaire succeeds.
    const bool revealed = auction.Status == Status::FINISHED && auction.QuestionnaireState == Questionnaire::SUCCESS;
    row["hasLeader"] = true;
    row["leader"] = auction.LeadingBidder->Username;
    row["avatarUrl"] = auction.LeadingBidder->AvatarUrl;
    row["priceTitle"] = LeaderTitle(auction);
    if (standard || revealed) row["price"] = Formats::NFI.Whole(auction.LeadingPrice);
  } else if (standard) {
    row["priceTitle"] = mine ? Formats::T("auction_item_label_my_offer") : Formats::T("auction_item_label_offer_start");
    row["price"] = Formats::NFI.Whole(mine ? auction.LeadingPrice : auction.StartPrice);
  }
  return row;
}

}  // namespace

// False while nobody is signed in and while the auction has no bids.
bool IsLedByMe(const Model::Auction& auction) {
  const auto& me = UserDataManager::Instance().Me();
  return me && auction.LeadingBidder && auction.LeadingBidder->Id == me->Id;
}

QVariantMap AuctionItem::Present(bool shortDescription) const {
  const bool finished = Data.Status == Status::FINISHED;
  const CardState state = finished ? FinishedState(Data) : RunningState(Data, Remaining());
  QVariantMap row = PriceRow(Data);
  row.insert({{"name", Data.Name},
              {"description", shortDescription ? Shortened(Data.Description) : Data.Description},
              {"photoUrl", Data.viewImageIndex < std::ssize(Data.PhotoUrls) ? Data.PhotoUrls[Data.viewImageIndex] : ""},
              {"photo", Data.viewImageIndex},
              {"photos", static_cast<int>(Data.PhotoUrls.size())},
              {"type", Model::NameOf(Data.Type)},
              {"active", Data.Status == Status::ACTIVE},
              {"finished", finished},
              {"color", state.Color},
              {"timer", state.Text},
              {"action", state.Action},
              {"won", state.WictoryIcon},
              {"leading", !finished && IsLedByMe(Data)}});
  return row;
}

// The extra second lets the server close the auction before it is asked about it.
Duration AuctionItem::Remaining() const {
  // With the end at 12:00:00, this gives 11 s at 11:59:50 and zero from 12:00:01 on, never a
  // negative time.
  return std::max(Duration::zero(), Data.EndDateTime + 1s - NetworkTime::UtcNow());
}

bool AuctionItem::IsTicking() const {
  // Zero time left still counts as ticking; it is Expired that ends it. An end time of kEarliest
  // does not tick at all.
  return Data.Status != Status::FINISHED && Data.EndDateTime != kEarliest && !Expired && Remaining() < 1h;
}

void AuctionItem::TurnPhoto(int step) {
  const int photos = static_cast<int>(Data.PhotoUrls.size());
  // Adding the count keeps a backward step from going negative: with 4 photos, index 0 and step -1
  // give 3, and index 3 and step 1 give 0. This holds for steps no further back than the number of
  // photos.
  if (photos > 0) Data.viewImageIndex = (Data.viewImageIndex + step + photos) % photos;
}

}  // namespace Scripts::Auctions
