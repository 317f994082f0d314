/*
 * Sends the Api's operations over a real socket to a local server and compares what arrives with
 * the expected text. Check scripts the server's replies, starts the call and hands over to Verify,
 * which waits for the outcome and examines the first request and its resend. Each Check signs in
 * afresh and empties the shared records, because both the script and the wait depend on them. Two
 * further tests cover missing or empty values and the switch from a form to multipart.
 */
#include <QCoreApplication>

#include "backend/api/SocketFixture.h"
#include "backend/rest/StringUtils.h"

namespace {

// 2^53 + 1, the first whole number a double can't hold. An id that passed through one would arrive
// ending in 992 instead of 993.
constexpr qint64 kId = 9007199254740993;
// An object without fields is enough for a successful reading, so the table tests requests rather
// than the content of replies.
constexpr auto kRecord = "{}";
constexpr auto kList = "[{}]";
// Used for calls that hand back the reply as text; parsing it as JSON would fail and show up as a
// wrong outcome.
constexpr auto kText = "no JSON";

// Bits that can be combined: kBasic expects the app's own credentials instead of the user's token,
// kNoRefresh expects a 401 to end the call.
enum Trait { kBasic = 1, kNoRefresh = 2 };

struct Operations : SocketFixture {
  // The server refuses the call once, grants a refresh and then answers. `expected` is the verb, the target and the
  // form, or for an upload the name of its file.
  template <class T>
  void Check(const Observable<T>& call, const char* expected, const char* answer, int traits = 0) {
    // Names the row in each failure message, since all rows share the same assertions.
    SCOPED_TRACE(expected);
    // The refresh in the previous Check replaced the tokens, and Verify expects the first request
    // to carry access-one again.
    Api::SignIn({.Token = "access-one", .RefreshToken = "refresh-one"});
    // The script below counts requests from one, so those of the previous Check must go.
    server.Received.clear();
    // Verify waits only until there is an outcome; an old one would end the wait at once.
    outcomes.clear();
    server.OnRequest = [this, answer](const RawHttpServer::Request& request) {
      const auto count = server.Received.size();
      // The request being answered is already counted. Number 1 gets a 401, number 2 gets the new
      // tokens with 200, and number 3 gets the answer with 200. A call without refresh stops after
      // number 1.
      request.Reply(count == 2 ? kNewToken : answer, count == 1 ? 401 : 200);
    };
    Start(call);
    Verify(expected, traits);
  }

  void Verify(const char* expected, int traits) {
    // Polling would take most of this test's time, and the client's stall limit ends every wait.
    while (outcomes.isEmpty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // With refresh there are three requests: the refused one, the refresh and the resend. Without
    // it there is one, and the 401 is the outcome.
    const bool isResent = (traits & kNoRefresh) == 0;
    EXPECT_EQ(outcomes[0], isResent ? "ok" : "401");
    // Stops this check before the loop if the count is off, as the loop expects the call at
    // indexes 0 and 2.
    ASSERT_EQ(server.Received.size(), isResent ? 3 : 1);
    // Steps over index 1, the refresh request, so that the original and its resend are held to the
    // same expectations.
    for (std::size_t i = 0; i < server.Received.size(); i += 2) {
      const RawHttpServer::Request& request = server.Received[i];
      const bool isUpload = request.Headers["content-type"].startsWith("multipart/form-data");
      // For an upload, the quotes split the body so that piece 1 is the field name and piece 3 the
      // file name, such as image.jpg. Trimming removes the space left behind when there is no
      // body.
      EXPECT_EQ((request.Line + ' ' + (isUpload ? request.Body.split('"').value(3) : request.Body)).trimmed(),
                expected);
      // The resend must use the token just granted, not the one that was refused.
      const char* bearer = i == 0 ? "Bearer access-one" : "Bearer access-two";
      // A Basic call looks the same both times, since the refresh doesn't change the app's
      // credentials.
      EXPECT_EQ(request.Headers["authorization"], traits & kBasic ? "Basic YXBwOmh1c2g=" : bearer);
      EXPECT_EQ(request.Headers["app-version"], "1.2.3");
      EXPECT_EQ(request.Headers["accept-language"], "sr");
      // Compares two conditions, so it fails both ways: a POST without fields still needs the form
      // type, and a GET, PUT, PATCH or DELETE must not have it.
      EXPECT_EQ(request.Headers["content-type"] == "application/x-www-form-urlencoded",
                request.Line.startsWith("POST") && !isUpload);
    }
  }
};

// Arguments of one call mostly have different values, so a swapped pair changes the text. The
// order of the fields is part of the expectation too.
TEST_F(Operations, EachReachesTheSocketAsTheServiceExpectsIt) {
  // Basic but still refreshed: a 401 here leads to a new user token and a second try with the same
  // Basic header.
  Check(api.Config(), "GET /apps/config", kRecord, kBasic);
  // The plus must arrive as %2B, because a bare plus in a form reads as a space.
  Check(api.GetClientCredentials("+381", "b", "c", "d", "e"),
        "POST /oauth/token msisdn=%2B381&referralUsername=b&verificationToken=c&grant_type=d&scope=e", kRecord,
        kBasic | kNoRefresh);
  // Differs from the call above only in the name of the third field, otp in place of
  // verificationToken.
  Check(api.GetClientCredentialsOTP("+381", "b", "c", "d", "e"),
        "POST /oauth/token msisdn=%2B381&referralUsername=b&otp=c&grant_type=d&scope=e", kRecord, kBasic | kNoRefresh);
  // The refresh itself must not be refreshed, or a refused one would set off another.
  Check(api.RefreshToken("a", "b"), "POST /oauth/token refresh_token=a&grant_type=b", kRecord, kBasic | kNoRefresh);
  Check(api.OAuthOtpConfirmation("a"), "POST /oauth/otp/confirmation token=a", kText);
  Check(api.CheckUpdate("a"), "GET /apps/updates?version=a&platform=android", kRecord, kBasic | kNoRefresh);
  Check(api.OtpSms("+381"), "POST /oauth/otp-sms msisdn=%2B381&platform=android", kText, kBasic);
  Check(api.ReferralValidation("+381", "b"), "POST /referrals/validation msisdn=%2B381&referralUsername=b", kText,
        kBasic | kNoRefresh);
  // A PUT carries its values in the query and has no body, while a POST carries them in the form.
  Check(api.UpdateNotificationToken("a"), "PUT /users/me/notifications?token=a&platform=android", kRecord);
  Check(api.GetMe(), "GET /users/me", kRecord);
  Check(api.DeleteAccount(), "DELETE /users/me", kText);
  Check(api.UpdateMyLoacation("a", "b"), "PUT /users/me/location?latitude=a&longitude=b", kText);
  Check(api.GetMyInterests(), "GET /users/me/interests", kList);
  // "č" becomes its two UTF-8 bytes, C4 and 8D, the space becomes %20 rather than a plus, and the
  // ampersand is escaped so that it can't start a new parameter.
  Check(api.UpdateMyUsername("č & ž"), "PUT /users/me?username=%C4%8D%20%26%20%C5%BE", kRecord);
  Check(api.UpdateInterests("a"), "PUT /users/me?interestIds=a", kRecord);
  Check(api.UpdateGenderBirth("a", 2), "PUT /users/me?gender=a&birthYear=2", kRecord);
  // Only the file name is compared here; the whole multipart body is checked in a later test.
  Check(api.UploadUserAvatar({"JPEG", "image.jpg", "file", "image/jpeg"}), "POST /users/me/avatar image.jpg", kRecord);
  Check(api.UsersCommonAvatars(), "GET /users/avatars/common", kList);
  // The same address as the upload above, but with the name of a ready-made avatar in a form.
  Check(api.SetUserAvatar("č & ž"), "POST /users/me/avatar name=%C4%8D%20%26%20%C5%BE", kRecord);
  Check(api.GetMySettings(), "GET /users/me/settings", kRecord);
  // These flags are written True and False with a capital. The uneven pattern of values helps to
  // show a flag sent under another's name.
  Check(api.SetMySettings(true, false, false, true, false, true, true, false, true, false, "a"),
        "PUT /users/me/settings?notificationQuiz=True&notificationGeneral=False&notificationReferrals=False&"
        "notificationTeam=True&notificationAuction=False&notificationLowestUniqueAuction=True&"
        "notificationFamily=True&notificationRewards=False&surveyOptOut=True&segmentationOptOut=False&"
        "userProfilingStatus=a",
        kRecord);
  Check(api.ConfirmTerms(true), "PUT /users/me/settings?termsAccepted=True", kRecord);
  // The filter is passed as text and the page and count as numbers; the family variant below
  // differs only in the filter's name.
  Check(api.UsersWithoutTeam("č & ž", "b", 2, 20),
        "GET /users?username=%C4%8D%20%26%20%C5%BE&withoutTeam=b&page=2&count=20", kList);
  Check(api.UsersWithoutFamily("č & ž", "b", 2, 20),
        "GET /users?username=%C4%8D%20%26%20%C5%BE&withoutFamily=b&page=2&count=20", kList);
  Check(api.GetNews(), "GET /news", kList);
  Check(api.Giveaway(), "GET /giveaway/active", kRecord);
  Check(api.GetGlobalBudget(), "GET /global-budget/info", kRecord);
  Check(api.AdCategories(), "GET /ad-categories", kList);
  Check(api.GetAdQuizDemo(), "GET /ad-quizzes/demo", kRecord);
  Check(api.GetAdQuizDemoQuestion(), "GET /ad-quizzes/demo/question", kRecord);
  Check(api.SetAdQuizDemoQuestionAnswer(kId), "POST /ad-quizzes/demo/question/answer answerId=9007199254740993",
        kRecord);
  Check(api.GetAdQuiz(), "GET /ad-quizzes/next", kRecord);
  Check(api.GetAdQuizQuestion(kId), "GET /ad-quizzes/9007199254740993/questions/next", kRecord);
  Check(api.GetAdQuizProfit(), "GET /ad-quizzes/profit", kRecord);
  // The quiz and question ids go into the path and only the answer id into the form. The values 8
  // and 9 keep the last two arguments apart.
  Check(api.SetAdQuizQuestionAnswer(kId, 8, 9), "POST /ad-quizzes/9007199254740993/questions/8/answers answerId=9",
        kRecord);
  Check(api.AddAdQuizToBlacklist(kId), "POST /ad-quizzes/blacklist quizId=9007199254740993", kText);
  Check(api.AdQuizResetBlacklist(), "DELETE /ad-quizzes/blacklist", kText);
  Check(api.GetAdSurveyQuestion(kId), "GET /ad-surveys/questions/next?quizId=9007199254740993", kRecord);
  // Answering and skipping a survey question share one address, and the form field tells them
  // apart.
  Check(api.SetAdSurveyQuestionAnswer(kId, 8), "POST /ad-surveys/questions/9007199254740993/answers answerId=8", kText);
  Check(api.SetAdSurveyQuestionSkip(kId, true), "POST /ad-surveys/questions/9007199254740993/answers skip=True", kText);
  Check(api.GetUserSegmentationQuestion(), "GET /user-segmentation/questions/next", kRecord);
  // Takes a text and a plural field name, unlike the numeric answerId of the survey above.
  Check(api.SetUserSegmentationQuestionAnswer(kId, "a"),
        "POST /user-segmentation/questions/9007199254740993/answers answerIds=a", kText);
  Check(api.SetUserSegmentationQuestionSkip(kId, true),
        "POST /user-segmentation/questions/9007199254740993/answers skip=True", kText);
  Check(api.TriviaQuizAvailable(), "GET /trivia-quizzes/available", kRecord);
  Check(api.TriviaQuizApply(kId), "POST /trivia-quizzes/9007199254740993/applications", kText);
  Check(api.TriviaQuizQuestionAnswer(kId, 8, 9), "POST /trivia-quizzes/9007199254740993/questions/8/answers answerId=9",
        kRecord);
  Check(api.TriviaQuizQuestionFlow(kId, 8), "GET /trivia-quizzes/9007199254740993/questions/8/flow", kRecord);
  // Here the flag is lowercase, unlike the True of the other calls.
  Check(api.TriviaQuizQuestionAnswerJoker(kId, 8),
        "POST /trivia-quizzes/9007199254740993/questions/8/answers joker=true", kText);
  Check(api.TriviaQuizQuestionLatest(kId), "GET /trivia-quizzes/9007199254740993/questions/latest", kRecord);
  // Sends a page without a count, unlike the rankings below.
  Check(api.TriviaQuizWinners(2), "GET /trivia-quizzes/latest/winners?page=2", kList);
  Check(api.GetTriviaQuiz(kId), "GET /trivia-quizzes/9007199254740993", kRecord);
  Check(api.TriviaQuizRankingsAllTime(2, 20), "GET /trivia-quizzes/rankings/all-time?page=2&count=20", kList);
  Check(api.MyTriviaQuizRankingAllTime(), "GET /trivia-quizzes/rankings/all-time/me", kRecord);
  Check(api.TriviaQuizRankingsThisWeek(2, 20), "GET /trivia-quizzes/rankings/week?page=2&count=20", kList);
  Check(api.MyTriviaQuizRankingThisWeek(), "GET /trivia-quizzes/rankings/week/me", kRecord);
  Check(api.ChallengeTypes(), "GET /challenges/types", kList);
  Check(api.ChallengeBudget(), "GET /challenges/budget/info", kRecord);
  Check(api.FinishedChallenges(), "GET /challenges/finished", kList);
  Check(api.ChallengeInfo(kId), "GET /challenges/9007199254740993", kRecord);
  // The id is that of a challenge type and goes into the form, not the path.
  Check(api.ApplyToChallenge(kId), "POST /challenges typeId=9007199254740993", kRecord);
  Check(api.AnswerToChallengeQuestion(kId, 8, 9), "POST /challenges/9007199254740993/answers answerId=8&answerTime=9",
        kRecord);
  // A PATCH with neither query nor body; the id in the path is all it sends.
  Check(api.ReplaceChallengeQuestion(kId), "PATCH /challenges/9007199254740993/question", kRecord);
  Check(api.SuperChallengeActive(), "GET /super-challenges/available", kRecord);
  Check(api.SuperChallengeInfo(kId), "GET /super-challenges/9007199254740993", kRecord);
  Check(api.SuperChallengeParticipants(kId, 2, 20),
        "GET /super-challenges/9007199254740993/participants?page=2&count=20", kList);
  Check(api.SuperChallengeAnswer(kId, 8, 9), "POST /super-challenges/9007199254740993/answer answerId=8&answerTime=9",
        kRecord);
  Check(api.SuperChallengeApply(kId), "POST /super-challenges/9007199254740993/applications", kText);
  Check(api.Shop(), "GET /shop", kRecord);
  Check(api.BuyShopDiamondsPackage(kId), "POST /shop/diamonds/packages/9007199254740993", kText);
  Check(api.BuyShopSwapperTokenPackage(kId), "POST /shop/swappers/token-packages/9007199254740993", kText);
  Check(api.BuyShopSwapperJokerPackage(kId), "POST /shop/swappers/joker-packages/9007199254740993", kText);
  // The two stores differ in the last part of the path and in the name of the field for the proof
  // of purchase.
  Check(api.PurchaseJokersApple("a", "b"), "POST /shop/jokers/products/apple productAlias=a&receiptData=b", kText);
  Check(api.PurchaseJokersGoogle("a", "b"), "POST /shop/jokers/products/google productAlias=a&purchaseToken=b", kText);
  Check(api.BuyShopJokersPackage(kId), "POST /shop/jokers/packages/9007199254740993", kText);
  // The letters b to j follow the parameter order, so each address part can be traced to its
  // field: e is the account number, f the personal number.
  Check(api.BuyShopChequesPackage(kId, "č & ž", "b", "c", "d", "e", "f", "g", "h", "i", "j"),
        "POST /shop/cheques/9007199254740993 fullName=%C4%8D%20%26%20%C5%BE&streetName=b&streetNumber=c&place=d&"
        "accountNumber=e&personalNumber=f&streetSubnumber=g&floorNumber=h&apartmentNumber=i&municipality=j",
        kText);
  // The same ten fields as the purchase above, but in the query because this is a PUT.
  Check(api.UpdateChequePaymentDetails(kId, "č & ž", "b", "c", "d", "e", "f", "g", "h", "i", "j"),
        "PUT /users/me/cheques/9007199254740993?fullName=%C4%8D%20%26%20%C5%BE&streetName=b&streetNumber=c&place=d&"
        "accountNumber=e&personalNumber=f&streetSubnumber=g&floorNumber=h&apartmentNumber=i&municipality=j",
        kText);
  Check(api.GetActivePayments(2, 20), "GET /users/me/payments/active?page=2&count=20", kList);
  Check(api.GetArchivedPayments(2, 20), "GET /users/me/payments/archived?page=2&count=20", kList);
  // Like the cheque purchase, except that the fifth text is an email instead of an account number.
  Check(api.BuyShopVouchersPackage(kId, "č & ž", "b", "c", "d", "e", "f", "g", "h", "i", "j"),
        "POST /shop/vouchers/9007199254740993 fullName=%C4%8D%20%26%20%C5%BE&streetName=b&streetNumber=c&place=d&"
        "email=e&personalNumber=f&streetSubnumber=g&floorNumber=h&apartmentNumber=i&municipality=j",
        kText);
  Check(api.UpdateVouchersPaymentDetails(kId, "č & ž", "b", "c", "d", "e", "f", "g", "h", "i", "j"),
        "PUT /users/me/vouchers/9007199254740993?fullName=%C4%8D%20%26%20%C5%BE&streetName=b&streetNumber=c&"
        "place=d&email=e&personalNumber=f&streetSubnumber=g&floorNumber=h&apartmentNumber=i&municipality=j",
        kText);
  Check(api.AuctionsInfo(kId), "GET /auctions/9007199254740993", kRecord);
  Check(api.AuctionsActive(), "GET /auctions/active", kList);
  Check(api.AuctionsMy(2, 20), "GET /auctions/won?page=2&count=20", kList);
  Check(api.AuctionsFinished(), "GET /auctions/finished", kList);
  Check(api.AuctionsCreateBid(kId, 2), "POST /auctions/9007199254740993/bids amount=2", kText);
  Check(api.AuctionsBids(kId), "GET /auctions/9007199254740993/bids", kList);
  Check(api.AuctionsBidders(kId), "GET /auctions/9007199254740993/bidders", kList);
  Check(api.AuctionsQuestionnaire(kId), "GET /auctions/9007199254740993/questionnaire", kRecord);
  Check(api.AuctionsQuestionnaireAnswer(kId, 8, 9),
        "POST /auctions/9007199254740993/questionnaire/answer answerId=8&answerTime=9", kRecord);
  // Has neither account number nor email, so from the fifth text on each letter moves up one
  // field: e is now the personal number.
  Check(api.AuctionCreatePaymentRequest(kId, "č & ž", "b", "c", "d", "e", "f", "g", "h", "i"),
        "POST /auctions/9007199254740993/payment fullName=%C4%8D%20%26%20%C5%BE&streetName=b&streetNumber=c&"
        "place=d&personalNumber=e&streetSubnumber=f&floorNumber=g&apartmentNumber=h&municipality=i",
        kText);
  Check(api.AuctionUpdatePaymentDetails(kId, "č & ž", "b", "c", "d", "e", "f", "g", "h", "i"),
        "PUT /auctions/9007199254740993/payment?fullName=%C4%8D%20%26%20%C5%BE&streetName=b&streetNumber=c&place=d&"
        "personalNumber=e&streetSubnumber=f&floorNumber=g&apartmentNumber=h&municipality=i",
        kText);
  Check(api.Gameweeks(2, 20), "GET /gameweeks?page=2&count=20", kList);
  Check(api.Seasons(2, 20), "GET /seasons?page=2&count=20", kList);
  Check(api.CompetitionPeriods(), "GET /competition-periods", kRecord);
  Check(api.Teams("č & ž", true, 2, 20), "GET /teams?name=%C4%8D%20%26%20%C5%BE&onlyUnfilled=True&page=2&count=20",
        kList);
  // The three ranking calls share one path. The id's parameter name selects a season or a
  // gameweek, and this one sends neither.
  Check(api.TeamsRankings(2, 20), "GET /teams/rankings?page=2&count=20", kRecord);
  Check(api.TeamsSeasonRankings(kId, 2, 20), "GET /teams/rankings?seasonId=9007199254740993&page=2&count=20", kRecord);
  Check(api.TeamsGameweekRankings(kId, 2, 20), "GET /teams/rankings?gameweekId=9007199254740993&page=2&count=20",
        kRecord);
  Check(api.TeamsAcceptInvitation(kId), "POST /teams/invitations/9007199254740993/acceptance", kText);
  Check(api.TeamsCancelRequest(kId), "DELETE /teams/requests/9007199254740993", kText);
  Check(api.TeamsMyRequests(2, 20), "GET /teams/requests?page=2&count=20", kList);
  Check(api.TeamsLeave(), "DELETE /teams/members/me", kText);
  Check(api.TeamsDenyInvitation(kId), "POST /teams/invitations/9007199254740993/denial", kText);
  Check(api.TeamsCreate("č & ž"), "POST /teams name=%C4%8D%20%26%20%C5%BE", kRecord);
  // Paged like the lists, but the reply is a single object.
  Check(api.TeamsMembers(2, 20), "GET /teams/members?page=2&count=20", kRecord);
  // The member's id goes into the query, whereas leaving the team, above, uses the fixed path part
  // "me".
  Check(api.TeamsKickOutMember(kId), "DELETE /teams/members?memberId=9007199254740993", kText);
  Check(api.TeamsDeleteInvitation(kId), "DELETE /teams/invitations/9007199254740993", kText);
  // The team id sits in the path here; TeamsMyInvitations uses the path without it.
  Check(api.TeamsInvitations(kId, 2, 20), "GET /teams/9007199254740993/invitations?page=2&count=20", kList);
  Check(api.TeamsDenyRequest(kId), "POST /teams/requests/9007199254740993/denial", kText);
  Check(api.TeamsRequests(kId, 2, 20), "GET /teams/9007199254740993/requests?page=2&count=20", kList);
  Check(api.TeamsApproveRequest(kId), "POST /teams/requests/9007199254740993/approval", kText);
  Check(api.TeamsMyInvitations(2, 20), "GET /teams/invitations?page=2&count=20", kList);
  Check(api.TeamsCreateRequest(kId), "POST /teams/9007199254740993/requests", kRecord);
  Check(api.TeamsCreateInvitation(kId), "POST /teams/invitations inviteeId=9007199254740993", kRecord);
  // Paging goes by the id of a message instead of a page number, and the id is text, so it can be
  // left out.
  Check(api.TeamsMessages("a", 2), "GET /teams/messages?offsetMessageId=a&count=2", kList);
  Check(api.TeamsCreateMessages(kId), "POST /teams/messages predefinedMessageId=9007199254740993", kRecord);
  Check(api.TeamsPredefinedMessages(), "GET /teams/messages/predefined", kList);
  Check(api.FamilyMembers(), "GET /families/members", kList);
  Check(api.FamilyCreateInvitation(kId), "POST /families/invitations inviteeId=9007199254740993", kRecord);
  Check(api.FamilySentInvitations(2, 20), "GET /families/invitations/sent?page=2&count=20", kList);
  Check(api.FamilyRemoveSentInvitations(kId), "DELETE /families/invitations/9007199254740993", kText);
  Check(api.FamilyRemoveMe(), "DELETE /families/members/me", kText);
  Check(api.FamilyReceivedInvitations(2, 20), "GET /families/invitations/received?page=2&count=20", kList);
  Check(api.FamilyDenyInvitations(kId), "POST /families/invitations/9007199254740993/denial", kText);
  Check(api.FamilyAcceptInvitations(kId), "POST /families/invitations/9007199254740993/acceptance", kText);
  Check(api.FamilyKickOut(kId), "DELETE /families/members?memberId=9007199254740993", kText);
  Check(api.FamilyTransactions(2, 20), "GET /families/transactions?page=2&count=20", kList);
  Check(api.FamilyTransactionsOptions(), "GET /families/transactions/options", kList);
  Check(api.FamilyNewTransaction(kId, 2), "POST /families/transactions recipientId=9007199254740993&diamonds=2",
        kRecord);
  Check(api.GetReferralProfit(2, 20), "GET /users/me/referrals?page=2&count=20", kList);
  Check(api.GetReferralProfitPeriod(2, 20, "a"), "GET /users/me/referrals?page=2&count=20&period=a", kList);
  // The reply is a bare number, which the call reads as its sum.
  Check(api.ReferralProfitSum("a"), "GET /users/me/referrals/profit?period=a", "7");
  Check(api.ReferralProfitAllocations("a"), "GET /users/me/referrals/allocations?offsetDateTime=a", kRecord);
  Check(api.SupportMessages(), "GET /support/messages", kList);
  // The text already contains %20, and its percent sign is escaped in turn to give %2520. The
  // server thus decodes exactly what was typed.
  Check(api.SupportMessagesCreate("a=b#c%20"), "POST /support/messages text=a%3Db%23c%2520", kText);
}

// A null QString and an empty one both have length zero, yet in a query they mean different
// things: no parameter, or a parameter without a value.
TEST_F(Operations, ANullQueryValueIsLeftOutAndAnEmptyOneIsSent) {
  // With its only optional value gone, only the path would remain if the platform went too, and no
  // question mark is expected.
  Check(api.UpdateNotificationToken({}), "PUT /users/me/notifications", kRecord);
  Check(api.TeamsMessages({}, 50), "GET /teams/messages?count=50", kList);
  Check(api.TeamsMessages("", 50), "GET /teams/messages?offsetMessageId=&count=50", kList);
  // Qt joins nothing, or one empty text, into a null text.
  Check(api.UpdateInterests(StringUtils::Join(",", {})), "PUT /users/me?interestIds=", kRecord);
  // Must send an empty value rather than drop the parameter, as a dropped one would leave a PUT
  // that says nothing about interests.
  Check(api.UpdateInterests(StringUtils::Join(",", {QString()})), "PUT /users/me?interestIds=", kRecord);
  // The null entry still takes its place in the join, giving ",3", and the comma is escaped.
  Check(api.UpdateInterests(StringUtils::Join(",", {QString(), "3"})), "PUT /users/me?interestIds=%2C3", kRecord);
  // In a form a null value is sent as an empty field, unlike in a query.
  Check(api.ReferralValidation("+381", {}), "POST /referrals/validation msisdn=%2B381&referralUsername=", kText,
        kBasic | kNoRefresh);
  // Each character with a meaning in a URL is escaped, and the existing %2B becomes %252B, so it
  // isn't mistaken for the plus before it.
  Check(api.UpdateMyUsername("a+b=#%2B;/?"), "PUT /users/me?username=a%2Bb%3D%23%252B%3B%2F%3F", kRecord);
}

TEST_F(Operations, AFileOrALongFieldTravelsAsMultipart) {
  // Answers at once without a 401, so the last request received is the call itself.
  server.OnRequest = [](const auto& request) { request.Reply(kRecord); };
  const auto bodyOf = [this](const auto& call) {
    outcomes.clear();
    Start(call);
    EXPECT_TRUE(WaitUntil([this] { return !outcomes.isEmpty(); }));
    RawHttpServer::Request request = server.Received.back();
    // The boundary is whatever follows the last equals sign in the content type; replacing it
    // gives a fixed text to compare. A plain form's type has no equals sign, so the whole type is
    // searched for, not found, and the body stays as it is.
    return request.Body.replace(request.Headers["content-type"].split('=').last(), "B");
  };
  // The length is given because the zero byte would otherwise end the text after two bytes. The
  // line break at the end must also survive next to the one that multipart adds.
  const QByteArray image("\xFF\xD8\0\r\n", 5);
  EXPECT_EQ(bodyOf(api.UploadUserAvatar({image, "image.jpg", "file", "image/jpeg"})),
            "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"image.jpg\"\r\n"
            "Content-Type: image/jpeg\r\n\r\n" +
                image + "\r\n--B--\r\n");
  // The longest text that still travels as a plain form: 256 characters.
  const QByteArray longest(256, 'a');
  EXPECT_EQ(bodyOf(api.SupportMessagesCreate(longest)), "text=" + longest);
  // One character more switches to multipart, where "č" is sent as raw UTF-8 without percent
  // escapes.
  EXPECT_EQ(bodyOf(api.SupportMessagesCreate(longest + "č")),
            "--B\r\nContent-Disposition: form-data; name=\"text\"\r\n\r\n" + longest + "č\r\n--B--\r\n");
}

}  // namespace
