/*
 * Plays a bid from the tap on a card to its end and checks when the loader covers the screen, when
 * another tap can reach the server and when the bid popup closes. Two channels answer a bid: the
 * HTTP reply, and a socket message about auction 7. The order of the two is not fixed, so the
 * tests play them both ways round. OpenBid must come before TryBid, because the popup takes its
 * auction from the card that was tapped. Time is moved by hand, so a timeout costs no real
 * waiting.
 */
#include "AuctionTest.h"
#include "commerce/auctions/BidPopup.h"
#include "shell/ui/LoaderPopup.h"

using Scripts::Auctions::BidPopup;

struct AuctionBid : AuctionTest {
  static constexpr auto kBids = "POST /auctions/7/bids";

  void OpenBid(const QByteArrayList& members = {}) {
    ShowCard(members);
    List().Bid_OnClick(0);
  }

  // Whether a tap reaches the server.
  bool TryBid() {
    // The requests are counted, not the popup's state, so a tap that is swallowed by the lock
    // shows as an unchanged count.
    const int before = Http.Count(kBids);
    Bids().Bid(1600);
    return Http.Count(kBids) > before;
  }

  static BidPopup& Bids() { return BidPopup::Instance(); }
  static bool IsCovered() { return LoaderPopup::Instance().IsOpen; }
};

TEST_F(AuctionBid, StaysLockedAndCoveredUntilTheLeadIsConfirmed) {
  OpenBid();
  EXPECT_TRUE(TryBid());
  EXPECT_FALSE(TryBid());
  // Tapping the card again while the bid is under way must not reset the lock.
  List().Bid_OnClick(0);
  Reply(kBids);
  // None of these three settles the bid: the first two concern auction 8, and the last one names
  // user 2, while the player is user 1. An outcome has to match both the auction and the user.
  Receive("AUCTION_UPDATE", Auction({R"("id": 8)", kLedByMe}));
  Receive("AUCTION_BID_OUTCOME", R"({"auctionId": 8, "userId": 1})");
  Receive("AUCTION_BID_OUTCOME", R"({"auctionId": 7, "userId": 2})");
  EXPECT_TRUE(IsCovered());
  EXPECT_FALSE(TryBid());

  // The user has been loaded before, so only the difference counts: winning the lead reloads the
  // user exactly once.
  const int loads = Http.Count("GET /users/me");
  Receive("AUCTION_UPDATE", Auction({kLedByMe}));
  EXPECT_EQ(Http.Count("GET /users/me"), loads + 1);
  EXPECT_FALSE(Bids().IsOpen);
  EXPECT_FALSE(IsCovered());
  EXPECT_FALSE(TryBid());
}

TEST_F(AuctionBid, WhateverEndsTheWaitBeforeOrAfterTheReplyUncoversTheScreen) {
  const struct {
    const char* Name;
    Action Happen;
    bool StaysOpen;
  } endings[] = {
      {"my lead", [&] { Receive("AUCTION_UPDATE", Auction({kLedByMe})); }, false},
      {"my outcome", [&] { Receive("AUCTION_BID_OUTCOME", R"({"auctionId": 7, "userId": 1})"); }, false},
      {"a rival's bid", [&] { Receive("AUCTION_UPDATE", Auction({kLedByRival})); }, true},
      {"a lost channel", [&] { Socket.Drop(); }, true},
  };
  // Four endings, each before and after the reply, make eight rounds. A rival's bid or a lost
  // channel leaves the popup open for another try, while the player's own lead or outcome closes
  // it.
  for (const auto& ending : endings) {
    for (const bool beforeReply : {true, false}) {
      SCOPED_TRACE(testing::Message() << ending.Name << (beforeReply ? " before" : " after") << " the reply");
      // The round before may have dropped the socket, and without a channel the bid would not wait
      // for a message at all.
      Socket.Accept();
      OpenBid();
      ASSERT_TRUE(TryBid());
      if (!beforeReply) Reply(kBids);
      ending.Happen();
      if (beforeReply) {
        // The wait is over but the request is still open, so the lock has to hold until the reply
        // is in.
        EXPECT_FALSE(TryBid());
        Reply(kBids);
      }
      EXPECT_FALSE(IsCovered());
      EXPECT_EQ(Bids().IsOpen, ending.StaysOpen);
    }
  }
}

TEST_F(AuctionBid, AnAnswerThatCannotOrDoesNotComeIsNotWaitedForForever) {
  OpenBid();
  // With the channel down no message can follow, so the reply alone must uncover the screen.
  Socket.Drop();
  ASSERT_TRUE(TryBid());
  Reply(kBids);
  EXPECT_FALSE(IsCovered());

  Socket.Accept();
  ASSERT_TRUE(TryBid());
  Reply(kBids);
  EXPECT_TRUE(IsCovered());
  // The reply has come but no message follows it. After 15 seconds the cover has to be gone, and
  // the next bid must go through.
  Time.Advance(15s);
  EXPECT_FALSE(IsCovered());

  ASSERT_TRUE(TryBid());
  Reply(kBids, R"({"message": "No."})", 400);
  EXPECT_EQ(OpenPopup(), "api_error");
  EXPECT_FALSE(IsCovered());
  EXPECT_TRUE(TryBid());
}

TEST_F(AuctionBid, ClosingLeavesAnotherScreensOverlayUp) {
  OpenBid();
  // No bid was sent here, so this loader belongs to someone else. The outcome closes the bid popup
  // and shows its message, but must not take the loader down too.
  LoaderPopup::Instance().Open();
  Receive("AUCTION_BID_OUTCOME", R"({"auctionId": 7, "userId": 1, "message": "Too late."})");
  EXPECT_EQ(Popup::Instance().Text.value(), "Too late.");
  EXPECT_TRUE(IsCovered());
}

TEST_F(AuctionBid, OffersFollowTheUpdatesAndPauseWhenTheyChange) {
  // Without a leading price the popup shows the starting price, 900. The rival's update below
  // brings it to 1.500.
  OpenBid({R"("leadingPrice": 0)"});
  EXPECT_EQ(Bids().CurrentBid.value(), "900");
  EXPECT_FALSE(Bids().OffersReady);
  Time.Advance(1s);
  EXPECT_TRUE(Bids().OffersReady);

  // New options replace the old ones and start the pause again, so OffersReady falls back to false
  // although it was true a moment ago.
  Receive("AUCTION_UPDATE", Auction({kLedByRival, R"("currentBidOptions": [2000])"}));
  EXPECT_EQ(Bids().CurrentBid.value(), "1.500");
  EXPECT_EQ(Bids().Offers.value().size(), 1);
  EXPECT_FALSE(Bids().OffersReady);
}

TEST_F(AuctionBid, OnlyAWholeNumberIsConfirmedAndSent) {
  OpenBid({R"("type": "LOWEST_UNIQUE")"});
  // The last value is one more than a signed 32-bit integer can hold. The separators in 1.5 and
  // 1,000 are refused, not skipped.
  for (const char* typed : {"", "1.5", "1,000", "abc", "2147483648"}) {
    Bids().LowestUniqueInputBid = typed;
    Bids().BidLowestUnique_OnClick();
    EXPECT_EQ(OpenPopup(), "") << typed;
  }
  // Spaces and a plus sign are tolerated, and the number goes out as plain 12, though only after
  // the confirmation.
  Bids().LowestUniqueInputBid = " +12 ";
  Bids().BidLowestUnique_OnClick();
  EXPECT_EQ(Http.Count(kBids), 0);
  Popup::Instance().TopButton_OnClick();
  EXPECT_EQ(Http.Value(kBids, "amount"), "12");
}

TEST_F(AuctionBid, TheConfirmationClosesWithThePopup) {
  OpenBid({R"("type": "LOWEST_UNIQUE")"});
  Bids().LowestUniqueInputBid = "12";
  Bids().BidLowestUnique_OnClick();
  // The confirmation lies over the bid popup, so it has to go as well when the lead closes what is
  // beneath it.
  Receive("AUCTION_UPDATE", Auction({kLedByMe}));
  EXPECT_EQ(OpenPopup(), "");
}
