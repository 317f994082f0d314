/*
 * Goes through the survey: settings first, then consent if it is pending, then the sponsor's
 * questions until a 404, then one about the user, and a summary if anything was earned. Open()
 * brings a test to the first step after the settings, and Accept() answers a request and lets the
 * reward finish. Both kinds of question share an id and a body, so the route alone tells them
 * apart.
 */
#include "games/profiling/Profiling.h"
#include "shell/ui/ScreenStack.h"
#include "support/app/AppTest.h"

namespace {

constexpr auto kSponsorQuestion = "GET /ad-surveys/questions/next";
constexpr auto kSponsorAnswer = "POST /ad-surveys/questions/5/answers";
constexpr auto kUserQuestion = "GET /user-segmentation/questions/next";
constexpr auto kUserAnswer = "POST /user-segmentation/questions/5/answers";
constexpr auto kStore = "PUT /users/me/settings";

QByteArray QuestionJson(const QByteArray& multiselectable = "false") {
  return R"({"id": 5, "userProfit": 4, "answers": [{"id": 3}, {"id": 7}, {"id": 9}], "multiselectable": )" +
         multiselectable + "}";
}

}  // namespace

struct Survey : AppTest {
  using Step = Profiling::Step;

  static Profiling& Page() { return Profiling::Instance(); }
  // Gives null when another screen is on top, so tests assert on it before using the popup.
  static ProfilingGdprPopup* Consent() { return dynamic_cast<ProfilingGdprPopup*>(ScreenStack::Instance().Top()); }

  void SetUp() override { LaunchToHub(); }

  void Open(const QByteArray& status, bool sponsor = true) {
    Page().Open({.Id = 2}, {.AdSurveyQuestionAvailable = sponsor, .UserSegmentationQuestionAvailable = true});
    Reply("GET /users/me/settings", R"({"notificationTeam": true, "userProfilingStatus": ")" + status + R"("})");
    Page().StartInfoModal_OnClick();
    Time.Advance();
  }

  void Accept(const QString& route) {
    Reply(route);
    // The next question is not asked for until the reward has played out; a test that needs to act
    // during it calls Reply() alone.
    Time.Advance(5s);
  }
};

TEST_F(Survey, AsksTheSponsorsQuestionsUntilTheyEndAndThenOneAboutTheUser) {
  Open("ACCEPTED");
  // A sponsor's question shows the hint and the send button as it says, yet takes the first answer alone.
  for (const auto* multiselectable : {"true", "false", "true"}) {
    Reply(kSponsorQuestion, QuestionJson(multiselectable));
    EXPECT_EQ(Page().Multiselectable, QString(multiselectable) == "true");
    Page().OnAnswerClick(1);
    // The first answer is still on its way, so this one is dropped. With one failed and one
    // accepted attempt per round, three rounds make the six requests counted below.
    Page().OnAnswerClick(2);
    Reply(kSponsorAnswer, "", 500);
    Page().SendSegmentatioAnswrs_OnClick();
    EXPECT_FALSE(Page().CanSend);
    Page().OnAnswerClick(1);
    Accept(kSponsorAnswer);
  }
  EXPECT_EQ(Http.Count(kSponsorAnswer), 6);
  EXPECT_EQ(Http.Value(kSponsorAnswer, "answerId"), "7");

  Reply(kSponsorQuestion, "", 404);
  Reply(kUserQuestion, QuestionJson("true"));
  EXPECT_TRUE(Page().Multiselectable);
  // Nothing is chosen yet, so nothing is sent.
  Page().SendSegmentatioAnswrs_OnClick();
  // A second press takes a choice back: rows 2, 1, 0 and 2 again leave rows 1 and 0, sent in the
  // order they were pressed as "7,3".
  for (const int row : {2, 1, 0, 2}) Page().OnAnswerClick(row);
  Page().SendSegmentatioAnswrs_OnClick();
  Accept(kUserAnswer);
  EXPECT_EQ(Http.Count(kUserAnswer), 1);
  EXPECT_EQ(Http.Value(kUserAnswer, "answerIds"), "7,3");
  EXPECT_EQ(Page().State, Step::Results);
  // Three sponsor's questions and one about the user, at 4 each.
  EXPECT_EQ(Page().TotalEarnedText.value(), "16g");
}

TEST_F(Survey, AfterAFailedSingleAnswerTheNextReplacesIt) {
  Open("ACCEPTED", false);
  Reply(kUserQuestion, QuestionJson());
  Page().OnAnswerClick(0);
  Reply(kUserAnswer, "", 500);
  Page().OnAnswerClick(1);
  Accept(kUserAnswer);
  // The failed choice, id 3, must not be sent along as "3,7".
  EXPECT_EQ(Http.Value(kUserAnswer, "answerIds"), "7");
}

TEST_F(Survey, AFailedQuestionCanBeFetchedAgainAndNothingEarnedHasNoSummary) {
  Open("ACCEPTED", false);
  Reply(kUserQuestion, "", 500);
  EXPECT_EQ(Page().State, Step::Stalled);
  Page().NextQuestion();
  Reply(kUserQuestion, "", 404);
  EXPECT_FALSE(Page().IsOpen);
}

TEST_F(Survey, AConsentThatWasNotStoredIsAskedAgainAndARefusalEndsTheSurvey) {
  Open("PENDING");
  ASSERT_NE(Consent(), nullptr);
  Consent()->AgreeGDPR_OnClick();
  Reply(kStore, "", 500);
  // The error has to go first, or it would be on top where the consent is looked for.
  Popup::Instance().Close();
  Page().StartInfoModal_OnClick();
  ASSERT_NE(Consent(), nullptr);

  Consent()->DisagreeGDPR_OnClick();
  Reply(kStore, R"({"userProfilingStatus": "REJECTED"})");
  EXPECT_EQ(Http.Value(kStore, "userProfilingStatus"), "REJECTED");
  // A refusal sets both opt-outs, while notificationTeam goes back as it was loaded: the request
  // carries the other settings too, not just the changed ones.
  for (const char* name : {"surveyOptOut", "segmentationOptOut", "notificationTeam"}) {
    EXPECT_EQ(Http.Value(kStore, name), "True") << name;
  }
  EXPECT_FALSE(Page().IsOpen);
  EXPECT_EQ(Http.Count(kSponsorQuestion), 0);
}

TEST_F(Survey, WithoutTheInfoModalConsentIsAskedOnClosingAndRestartsNothing) {
  // Set before opening, so that the survey goes to its first question with the consent still
  // pending.
  Choices.Set("ProfilingInfoModal", 0);
  Open("PENDING");
  Reply(kSponsorQuestion, QuestionJson());
  Page().OnAnswerClick(0);
  Reply(kSponsorAnswer);
  Page().Close();
  ASSERT_NE(Consent(), nullptr);
  Consent()->AgreeGDPR_OnClick();
  Reply(kStore, "{}");
  Time.Advance(5s);
  EXPECT_EQ(Http.Value(kStore, "userProfilingStatus"), "ACCEPTED");
  // Agreeing on the way out stores the consent but does not fetch another question.
  EXPECT_EQ(Http.Count(kSponsorQuestion), 1);
}

TEST_F(Survey, StoppingWhileTheRewardFliesEndsOnTheSummary) {
  Open("ACCEPTED");
  Reply(kSponsorQuestion, QuestionJson());
  Page().OnAnswerClick(0);
  // Not Accept(), whose five seconds would let the reward finish before the survey is stopped.
  Reply(kSponsorAnswer);
  Page().ShowStopModal_OnClick();
  Popup::Instance().TopButton_OnClick();
  Reply(kStore, "{}");
  EXPECT_EQ(Http.Value(kStore, "surveyOptOut"), "True");
  ASSERT_EQ(OpenPopup(), "survey_stop_success");
  Popup::Instance().OneButton_OnClick();
  // The rest of the reward runs out here, and the survey ends on its summary instead of asking for
  // the next question.
  Time.Advance(5s);
  EXPECT_EQ(Page().State, Step::Results);
}
