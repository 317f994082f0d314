/*
 * Checks what an auction card shows and how it changes through taps, socket updates, the clock and
 * server replies. ShowCard puts one auction, built from default members and those given, into the
 * list, and Card reads a value of its row back as text. The details popup keeps rows of its own,
 * so several tests check that an update reaches both it and the list. Counts of requests show that
 * a reload happens once and not on every tick.
 */
#include "AuctionTest.h"
#include "commerce/auctions/InfoPopup.h"
#include "shell/text/Formats.h"

using Scripts::Auctions::InfoPopup;
using testing::ElementsAre;

struct AuctionCards : AuctionTest {};

TEST_F(AuctionCards, EveryStateHasItsColourTextActionAndPrice) {
  const QByteArray over = R"("status": "FINISHED")";
  const QByteArray unique = R"("type": "LOWEST_UNIQUE")";
  const QByteArray mayBid = R"("biddingAvailable": true)";
  // The return type is spelled out because, where Qt's string builder is enabled, the sum is
  // otherwise a lazy expression that refers to its operands and could outlive them.
  const auto paid = [](const QByteArray& status) -> QByteArray { return R"("paymentStatus": ")" + status + '"'; };
  const auto asked = [](const QByteArray& state) -> QByteArray { return R"("questionnaireState": ")" + state + '"'; };
  // An empty string means that the card shows nothing there, except that an empty TextKey stands
  // for the running clock. For a finished lowest-unique auction the questionnaire comes before the
  // payment: WAITING alone gives sky and no action, but with the questionnaire at SUCCESS it gives
  // honey, a claim and the price. An unknown status such as LOST_AT_SEA falls back to the NULL
  // text.
  const struct {
    QByteArrayList Members;
    QString Color, TextKey, Action, Badge, Leader, PriceKey, Price;
  } cases[] = {
      {{}, "orange", "", "bid", "", "", "offer_start", "900"},
      {{R"("status": "PENDING")"}, "orange", "", "bid", "", "", "offer_start", "900"},
      {{kLedByRival}, "orange", "", "bid", "", "vuk", "offer_current", "1.500"},
      {{kLedByMe}, "orange", "", "", "leading", "", "my_offer", "1.500"},
      {{unique, mayBid}, "sky", "", "bid", "", "", "", ""},
      {{unique, kLedByRival}, "sky", "", "", "", "vuk", "offer_lowest", ""},
      {{unique, mayBid, kLedByMe}, "sky", "", "", "leading", "mila", "offer_lowest", ""},
      {{over, kLedByRival, paid("WAITING")}, "sky", "NULL", "", "", "vuk", "offer_end", "1.500"},
      {{over, kLedByMe, paid("WAITING")}, "honey", "WAITING", "claim", "won", "", "my_offer", "1.500"},
      {{over, kLedByMe, paid("PROCESSING")}, "purple", "PROCESSING", "", "", "", "my_offer", "1.500"},
      {{over, kLedByMe, paid("AWARDED")}, "right", "AWARDED", "", "", "", "my_offer", "1.500"},
      {{over, kLedByMe, paid("ERROR")}, "wrong", "ERROR", "claim", "", "", "my_offer", "1.500"},
      {{over, kLedByMe, paid("LOST_AT_SEA")}, "sky", "NULL", "", "", "", "my_offer", "1.500"},
      {{over, unique, asked("PENDING")}, "wrong", "lu_FAIL", "", "", "", "", ""},
      {{over, unique, asked("PENDING"), kLedByRival}, "honey", "lu_WAITING", "", "", "vuk", "offer_end", ""},
      {{over, unique, asked("PENDING"), kLedByMe}, "honey", "lu_WAITING", "claim", "", "mila", "offer_end", ""},
      {{over, unique, asked("FAIL"), kLedByMe}, "wrong", "lu_FAIL", "", "", "mila", "offer_end", ""},
      {{over, unique, kLedByMe, paid("WAITING")}, "sky", "NULL", "", "", "mila", "offer_end", ""},
      {{over, unique, asked("SUCCESS"), kLedByMe, paid("WAITING")},
       "honey",
       "WAITING",
       "claim",
       "",
       "mila",
       "offer_end",
       "1.500"},
  };
  // Builds the expected text from its translation key: timer_text_ and WAITING give
  // auction_item_timer_text_WAITING. An empty key yields the given fallback, which is 02:00h for
  // the default auction's clock.
  const auto text = [](const QString& prefix, const QString& key, const QString& without) {
    return key.isEmpty() ? without : Formats::T("auction_item_" + prefix + key);
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.Members.join(' ').toStdString());
    ShowCard(expected.Members);
    EXPECT_EQ(Card("color"), expected.Color);
    EXPECT_EQ(Card("timer"), text("timer_text_", expected.TextKey, "02:00h"));
    EXPECT_EQ(Card("action"), expected.Action);
    // Both badges are compared in each round, so a row that expects one also proves that the other
    // is absent.
    EXPECT_EQ(Card("won") == "true", expected.Badge == "won");
    EXPECT_EQ(Card("leading") == "true", expected.Badge == "leading");
    EXPECT_EQ(Card("leader"), expected.Leader);
    EXPECT_EQ(Card("priceTitle"), text("label_", expected.PriceKey, ""));
    EXPECT_EQ(Card("price"), expected.Price);
  }
}

TEST_F(AuctionCards, ALongDescriptionIsCutBetweenCharacters) {
  // With 119 letters the next character is the 120th and last that fits. Adding b keeps the text
  // whole, and adding bc cuts it after b. A space at the cut is dropped before the dots.
  const QString start(119, 'a');
  // The bee takes two UTF-16 units, and the accented c below is a letter plus a combining mark.
  // Both straddle the limit of 120 units, and a cut by units would leave half a character, so they
  // are kept whole.
  const QString bee = "\U0001F41D";
  const QString accented = "c\u030C";
  const std::pair<QString, QString> cases[] = {
      {"", ""},
      {start + "b", start + "b"},
      {start + "bc", start + "b..."},
      {start + " c", start + "..."},
      {start + bee + "c", start + bee + "..."},
      {start + accented + "c", start + accented + "..."},
  };
  for (const auto& [whole, cut] : cases) {
    ShowCard({R"("description": ")" + whole.toUtf8() + '"'});
    EXPECT_EQ(Card("description"), cut);
  }
}

TEST_F(AuctionCards, PhotosWrapAndNeverOutliveTheirAuction) {
  ShowCard({R"("photoUrls": ["a", "b", "c"])"});
  // Going back from the first of three photos wraps to the last, and going on from there wraps to
  // the first.
  List().PrevImage_OnClick(0);
  EXPECT_EQ(Card("photoUrl"), "c");
  List().NextImage_OnClick(0);
  EXPECT_EQ(Card("photoUrl"), "a");

  // The same auction now comes without photos. The step must cope with an empty list and must not
  // bring back a photo of the one before.
  ShowCard();
  List().NextImage_OnClick(0);
  EXPECT_EQ(Card("photoUrl"), "");
}

TEST_F(AuctionCards, ATabDropsTheAnswerOfTheTabBeforeAndFailsSilently) {
  List().SetTab("MY");
  List().SetTab("MY");
  // Leaving the first tab closes its request, so a late answer cannot fill the new tab with the
  // wrong auctions.
  EXPECT_FALSE(Http.IsOpen("GET /auctions/active"));
  EXPECT_EQ(Http.Value("GET /auctions/won", "count"), "50");
  Reply("GET /auctions/won", '[' + Auction() + ']');
  // The list is empty as soon as it loads again, although an answer with one auction came just
  // before. The failure that follows opens no popup.
  List().LoadData(1);
  EXPECT_EQ(List().Cards.Count, 0);
  Reply("GET /auctions/won", "", 500);
  EXPECT_EQ(OpenPopup(), "");

  List().SetTab("FINISHED");
  Reply("GET /auctions/finished", "[]");
  EXPECT_TRUE(List().Cards.NoItems);
  // Each SetTab call is reported, a repeated one too, hence the same name twice. The first entry
  // comes from the tab that was open at the start.
  EXPECT_THAT(Analytics.Events.filter("aukcije"),
              ElementsAre("aktivne_aukcije", "moje_aukcije", "moje_aukcije", "zavrsene_aukcije"));
}

TEST_F(AuctionCards, ABroadcastKeepsTheUsersRightToBid) {
  const QByteArray unique = R"("type": "LOWEST_UNIQUE")";
  ShowCard({unique, R"("biddingAvailable": true)"});
  List().View_OnClick(0);
  // The broadcast does not carry biddingAvailable. Without it a lowest-unique card led by a rival
  // has no action, so the bid action below proves that the earlier value was kept.
  Receive("AUCTION_UPDATE", Auction({unique, kLedByRival}));
  // Auction 8 is not in the list, and its update must leave the card of auction 7 as it is.
  Receive("AUCTION_UPDATE", Auction({R"("id": 8)"}));
  EXPECT_EQ(Card("leader"), "vuk");
  EXPECT_EQ(Card("action"), "bid");
  EXPECT_EQ(InfoPopup::Instance().Cards.Row(0)["action"], "bid");
}

TEST_F(AuctionCards, AtZeroACardAsksOnceHowItEnded) {
  ShowCard({R"("endDateTime": ")" + DateIn(59min) + '"'});
  Time.Advance(59min);
  // The clock still reads 00:01m when the 59 minutes are up, and the server is not asked yet.
  EXPECT_EQ(Card("timer"), "00:01m");
  EXPECT_EQ(Http.Count("GET /auctions/7"), 0);
  Time.Advance(10s);
  // Ten more seconds bring one request, not one per tick, while the answer is outstanding.
  EXPECT_EQ(Http.Count("GET /auctions/7"), 1);
  Reply("GET /auctions/7", Auction({R"("status": "FINISHED")"}));
  EXPECT_EQ(Card("finished"), "true");

  // Without an end time there is no zero to reach, so the count stays at one.
  ShowCard({R"("endDateTime": null)"});
  Time.Advance(10s);
  EXPECT_EQ(Http.Count("GET /auctions/7"), 1);
}

TEST_F(AuctionCards, TheDetailsListTheBidsBehindTheLeaderAndReloadOncePerUpdate) {
  InfoPopup& details = InfoPopup::Instance();
  // The first bid is the leader's and is left out, so three bids give two rows. A user without a
  // name is shown by id, as user_bid_5, and the last bid has no user at all.
  const QByteArray bids = R"([{"amount": 500}, {"amount": 400, "user": {"id": 5}}, {"amount": 300}])";
  ShowCard({kLedByRival});
  List().View_OnClick(0);
  List().View_OnClick(0);
  Reply("GET /auctions/7/bids", bids);
  // The bids appear 400 ms after their reply. An update at 399 ms starts a new load and discards
  // what was about to be shown, so the list is still empty a second later. Two taps and one update
  // make three requests.
  Time.Advance(399ms);
  Receive("AUCTION_UPDATE", Auction({kLedByRival}));
  EXPECT_EQ(Http.Count("GET /auctions/7/bids"), 3);
  Time.Advance(1s);
  EXPECT_EQ(details.OtherBids.Count, 0);

  Reply("GET /auctions/7/bids", bids);
  Time.Advance(400ms);
  ASSERT_EQ(details.OtherBids.Count, 2);
  EXPECT_EQ(details.OtherBids.Row(0)["name"], "user_bid_5");
  EXPECT_EQ(details.OtherBids.Row(1)["amount"], "300");

  // Finishing hides the bids, and there is nothing left to reload, so the count stays at three.
  Receive("AUCTION_UPDATE", Auction({kLedByRival, R"("status": "FINISHED")"}));
  EXPECT_FALSE(details.BidsHolder);
  EXPECT_EQ(Http.Count("GET /auctions/7/bids"), 3);
}

TEST_F(AuctionCards, TheDetailsOpenByIdAndHandTheirRefetchToTheList) {
  InfoPopup& details = InfoPopup::Instance();
  ShowCard();
  // Opening by id asks the server even though the list holds the auction. On a failure the popup
  // must not stay open with nothing in it.
  details.Open(7);
  Reply("GET /auctions/7", "", 404);
  EXPECT_FALSE(details.IsOpen);
  EXPECT_EQ(OpenPopup(), "api_error");

  details.Open(7);
  Reply("GET /auctions/7", Auction({R"("endDateTime": ")" + DateIn(1s) + '"'}));
  // The card in the list has far longer to run than the second given to the details, so only the
  // details ask how the auction ended. Their answer has to update the card too.
  Time.Advance(2s);
  Reply("GET /auctions/7", Auction({R"("status": "FINISHED")"}));
  EXPECT_EQ(Card("finished"), "true");
}
