/*
 * Plays the super challenge against canned replies and pushed events, and checks the screens,
 * requests and popups that follow. The fixture launches to the hub, Offer opens the page and
 * answers its request, Ask pushes a question, and End makes the app ask for the participants. A
 * reply needs its request to be open, so the order of the steps matters. The tests move the clock
 * themselves, which lets them check limits to the millisecond. The last test needs no app and
 * checks only how a time is written.
 */
#include "games/superchallenge/Interlude.h"
#include "games/superchallenge/Question.h"
#include "games/superchallenge/Results.h"
#include "games/superchallenge/SuperChallengePage.h"
#include "shell/app/App.h"
#include "shell/device/RateApp.h"
#include "shell/home/Home.h"
#include "shell/ui/ScreenStack.h"
#include "support/app/AppTest.h"

using namespace Scripts::SuperChallenges;
using Scripts::Homes::Home;
using Stage = Question::Stage;
using State = SuperChallengePage::State;

namespace {

constexpr auto kAvailable = "GET /super-challenges/available";
constexpr auto kApply = "POST /super-challenges/3/applications";
constexpr auto kAnswer = "POST /super-challenges/3/answer";
constexpr auto kParticipants = "GET /super-challenges/3/participants";

// Gives null when the top screen is of another type, so it serves both as a check and, after an
// ASSERT_TRUE, as a pointer.
template <class T>
T* OnTop() {
  return dynamic_cast<T*>(ScreenStack::Instance().Top());
}

}  // namespace

struct SuperChallenge : AppTest {
  SuperChallenge() { LaunchToHub(); }

  static SuperChallengePage& Page() { return SuperChallengePage::Instance(); }
  static Question& Asked() { return Question::Instance(); }

  // The members follow a comma, so at least one must be given. The start lies 90 seconds after the
  // call, not after the launch.
  static QByteArray Challenge(const QByteArray& members) {
    return R"({"id": 3, "stake": 1500, "participantLimit": 50, "startDate": ")" + DateIn(90s) +
           R"(", "questionDuration": "PT2S", "answerOffset": "PT1S", "cheatingBlockDuration": "PT4S",)" + members + "}";
  }

  void Offer(const QByteArray& members) {
    Page().Open();
    Reply(kAvailable, Challenge(members));
  }

  // With the durations in Challenge, an answer is taken from 3 s on: 2 s of question and 1 s of
  // offset. The 15 s of the timeout run from the same moment, so the preview uses up part of them.
  void Ask(const QByteArray& imageUrl = {}) {
    Receive("SUPER_CHALLENGE_QUESTION", R"({"id": 9, "timeout": "PT15S", "imageUrl": ")" + imageUrl +
                                            R"(", "answers": [{"id": 91}, {"id": 92}, {"id": 93}, {"id": 94}]})");
  }

  void ApplyAndAsk() {
    Offer(R"("userApplied": true)");
    Ask();
  }

  void End() { Receive("SUPER_CHALLENGE_END", R"({"id": 3, "answerTimeRounding": "THOUSANDTHS"})"); }

  // Advance without a span runs what is due but adds no time; the exact answer times below depend
  // on that.
  void Press(int index = 0) {
    Asked().OnAnswerClick(index);
    Time.Advance();
  }

  // Taps beside the answers.
  static void TapAround(int times) {
    for (int tap = 0; tap < times; ++tap) Asked().PreventedClickArea_OnClick();
  }
};

TEST_F(SuperChallenge, ThePageShowsWhatTheUserCanDo) {
  for (const auto& [members, state] : {
           // The limit is 50, so 49 still leaves a place and 50 does not. Having applied outweighs
           // a full challenge.
           std::pair(R"("participantCount": 49)", State::Apply),
           std::pair(R"("participantCount": 50)", State::Limit),
           std::pair(R"("participantCount": 50, "userApplied": true)", State::Applied),
           std::pair(R"("status": "IN_PROGRESS")", State::Start),
       }) {
    Offer(members);
    EXPECT_EQ(Page().Shown, state) << members;
  }
  // A 404 means that there is no challenge, which is a state of the page and not an error.
  Page().Open();
  Reply(kAvailable, "", 404);
  EXPECT_EQ(Page().Shown, State::Wait);

  Home::Instance().Page("QUIZ");
  EXPECT_FALSE(Page().IsOpen);
  EXPECT_FALSE(Phone.NeverSleep);
}

TEST_F(SuperChallenge, TheStartFollowsTheServersClock) {
  // The server's clock is an hour ahead of the device's. A countdown on the device's clock would
  // be off by that hour instead of showing 90 - 30 = 60 s.
  NetworkTime::SetUtc(Time.Now() + 1h);
  Offer(R"("userApplied": true)");
  Time.Advance(30s);
  EXPECT_EQ(Page().TimerText, "01:00m");
  // 89 s have passed here, and the state may change only at the full 90.
  Time.Advance(59s);
  EXPECT_EQ(Page().Shown, State::Applied);
  Time.Advance(1s);
  EXPECT_EQ(Page().Shown, State::Start);
}

TEST_F(SuperChallenge, TheStakeIsPaidOnlyOnAYesAndOnlyOnce) {
  Offer(R"("participantCount": 1)");
  // Each call asks to apply and then presses one button of the popup: the bottom one declines, the
  // top one agrees.
  const auto apply = [&](void (Popup::*button)()) {
    Page().Apply_OnClick();
    (Popup::Instance().*button)();
    Time.Advance();
  };
  apply(&Popup::BottomButton_OnClick);
  EXPECT_EQ(Http.Count(kApply), 0);
  apply(&Popup::TopButton_OnClick);
  // The first request is still open, so a second yes must not pay the stake again.
  apply(&Popup::TopButton_OnClick);
  EXPECT_EQ(Http.Count(kApply), 1);

  // A refusal fetches the challenge anew and must leave the user free to try again; otherwise the
  // next yes would send nothing.
  Reply(kApply, R"({"message": "No"})", 400);
  EXPECT_EQ(OpenPopup(), "api_error");
  EXPECT_TRUE(Http.IsOpen(kAvailable));
  apply(&Popup::TopButton_OnClick);
  Reply(kAvailable, Challenge(R"("participantCount": 1)"));
  Reply(kApply);
  // Two requests have gone out by now, but only the accepted one is recorded.
  EXPECT_EQ(Analytics.Events.count("super_izazov_prijava"), 1);

  // Until the hub's record has caught up, the stake counts as paid; a record that lags behind lets the user apply.
  Receive("SUPER_CHALLENGE_UPDATE", Challenge(R"("participantCount": 2)"));
  apply(&Popup::TopButton_OnClick);
  EXPECT_EQ(Http.Count(kApply), 2);
  Reply(kAvailable, Challenge(R"("participantCount": 1)"));
  apply(&Popup::TopButton_OnClick);
  EXPECT_EQ(Http.Count(kApply), 3);
}

TEST_F(SuperChallenge, OnlyThoseWhoAppliedAreAskedEvenIfTheHubHasLostItsRecord) {
  Offer(R"("userApplied": false)");
  // Without an application, none of the three events may cover the page.
  Receive("SUPER_CHALLENGE_INTERLUDE");
  Ask();
  End();
  EXPECT_TRUE(OnTop<SuperChallengePage>());

  Offer(R"("userApplied": true)");
  // The hub asks again and gets a 404, yet the player who has applied must still be asked and able
  // to answer.
  Home::Instance().GetSuperChallenge();
  Reply(kAvailable, "", 404);
  Ask();
  Time.Advance(3s);
  Press();
  EXPECT_EQ(Http.Count(kAnswer), 1);
}

TEST_F(SuperChallenge, OneAnswerGoesOutWithTheMicrosecondsOfItsPress) {
  ApplyAndAsk();
  Time.Advance(2s);
  EXPECT_EQ(Asked().Shown, Stage::Preview);
  // 2.999 s after the question came, the press is one millisecond too early and sends nothing.
  Time.Advance(999ms);
  Press();
  EXPECT_EQ(Http.Count(kAnswer), 0);

  // The answer time must not come from the device's clock, or this shift would make it wrong by an
  // hour.
  Time.ShiftDeviceClock(-1h);
  // 2.999 s + 0.201234 s = 3.200234 s, sent as 3200234 microseconds, while the screen cuts it to
  // 3.20.
  Time.Advance(201'234us);
  Press(2);
  // The first answer is still on its way, so this press is dropped and the id sent stays that of
  // index 2.
  Press(1);
  EXPECT_EQ(Http.Count(kAnswer), 1);
  EXPECT_EQ(Http.Value(kAnswer, "answerId"), QString::number(Asked().Answers.At(2)->Id));
  EXPECT_EQ(Http.Value(kAnswer, "answerTime"), "3200234");
  EXPECT_EQ(Asked().Timer.Text, "3.20");

  // After a failure the time stands, also past the timeout.
  Reply(kAnswer, "", 500);
  Time.Advance(20s);
  Press(1);
  EXPECT_EQ(Http.Count(kAnswer), 2);
  EXPECT_EQ(Http.Value(kAnswer, "answerTime"), "3200234");
  Reply(kAnswer, R"({"answer": {"correct": false}})");
  EXPECT_EQ(Asked().Answers.At(1)->Mark, QuizAnswerItem::Status::INCORRECT);
  EXPECT_FALSE(Asked().Answers.At(2)->Clicked);
}

TEST_F(SuperChallenge, TheFourthTapInASecondBlocksWhileTheClockRuns) {
  ApplyAndAsk();
  const auto tapFourTimes = [&](Duration pause) {
    for (int tap = 0; tap < 4; ++tap) {
      Time.Advance(pause);
      Press();
    }
    return !Asked().ClickPreventText.value().isEmpty();
  };
  // From the first tap to the fourth are 3 * 340 = 1020 ms, just over a second, so they do not
  // block.
  EXPECT_FALSE(tapFourTimes(340ms));
  // The time is now 1360 + 1040 = 2400 ms. The next four taps end at 2800 ms, still too early for
  // an answer, so they can only count as taps.
  Time.Advance(1040ms);
  EXPECT_TRUE(tapFourTimes(100ms));

  // The block lasts 4 s from the fourth tap, to 2.8 + 4 = 6.8 s. The answer time includes it, as
  // the clock does not pause.
  Time.Advance(3999ms);
  Press();
  EXPECT_EQ(Http.Count(kAnswer), 0);
  Time.Advance(1ms);
  Press();
  EXPECT_EQ(Http.Value(kAnswer, "answerTime"), "6800000");

  // Once the answer has gone, a press on it is no tap, but every other tap counts, also past the timeout.
  for (const Duration later : {2s, 10s}) {
    Time.Advance(later);
    EXPECT_FALSE(tapFourTimes(100ms));
    TapAround(4);
    EXPECT_EQ(Asked().ClickPreventText.value(), App::T("super_ch_question_prevented_answer_text"));
  }
}

TEST_F(SuperChallenge, AMissingPictureDelaysTheClockAndAMissingEndLetsThePlayerGo) {
  Offer(R"("userApplied": true)");
  Ask("http://cdn.test/q.png");
  Time.Advance(5s);
  EXPECT_EQ(Asked().Shown, Stage::Loading);
  // A failed picture ends the loading. The 15 s start only now, so the 5 s of waiting cost the
  // player nothing.
  Reply("GET /q.png", "", 404);
  Time.Advance(14999ms);
  EXPECT_EQ(Asked().Shown, Stage::Answerable);
  EXPECT_THAT(Asked().ChallengeTimerText.value().toStdString(), testing::HasSubstr(">1s"));
  EXPECT_FALSE(Asked().CanLeave);

  // At the full 15 s no answer is taken any more. The player may leave although no end has come.
  Time.Advance(1ms);
  Press();
  EXPECT_EQ(Http.Count(kAnswer), 0);
  EXPECT_TRUE(Asked().CanLeave);
  TapAround(4);
  EXPECT_EQ(Asked().ClickPreventText.value(), App::T("super_ch_question_prevented_answer_text"));
}

TEST_F(SuperChallenge, EventsThatComeTwiceOrLateChangeNothing) {
  Offer(R"("userApplied": true)");
  Receive("SUPER_CHALLENGE_INTERLUDE");
  EXPECT_TRUE(OnTop<Interlude>());
  Ask();
  Time.Advance(4s);
  // The same question again must not restart the clock: the answer below still carries the full 4
  // s.
  Ask();
  // While the question is unanswered, an interlude may not cover it; after the answer, the same
  // event does.
  Receive("SUPER_CHALLENGE_INTERLUDE");
  EXPECT_TRUE(OnTop<Question>());
  Press();
  EXPECT_EQ(Http.Value(kAnswer, "answerTime"), "4000000");
  Reply(kAnswer, "{}");

  Receive("SUPER_CHALLENGE_INTERLUDE");
  EXPECT_TRUE(OnTop<Interlude>());
  End();
  Reply(kParticipants, "[{}]");
  // Once the results show, neither another end, nor a new question, nor an interlude may take
  // their place.
  End();
  Receive("SUPER_CHALLENGE_QUESTION", R"({"id": 10})");
  Receive("SUPER_CHALLENGE_INTERLUDE");
  ASSERT_TRUE(OnTop<Results>());
  OnTop<Results>()->Close();
  EXPECT_TRUE(OnTop<SuperChallengePage>());
}

TEST_F(SuperChallenge, AnAwardOnTheFirstPageMovesFromTheListToTheWinViewAndAsksForARating) {
  ApplyAndAsk();
  End();
  // The user is id 1. Their award puts them in the win view, so the list keeps two of the three
  // rows.
  Reply(kParticipants, R"([{"user": {"id": 2}, "award": 9000, "answerTime": 3100900},
                           {"user": {"id": 1}, "award": 1250, "answerTime": 4567890}, {"user": {"id": 5}}])");
  ASSERT_TRUE(OnTop<Results>());
  Results& results = *OnTop<Results>();
  EXPECT_TRUE(results.Winner);
  EXPECT_EQ(results.WinAward, "1.25kg");
  // Times are cut, not rounded: 4567890 becomes 4.567 and 3100900 becomes 3.100. A participant
  // without a time gets a dash.
  EXPECT_EQ(results.WinTime, "4.567");
  EXPECT_EQ(results.List.Count, 2);
  EXPECT_EQ(results.List.Row(0)["time"], "3.100");
  EXPECT_EQ(results.List.Row(1)["time"], "-");
  results.Close();
  EXPECT_TRUE(RateApp::Instance().IsOpen);
}

TEST_F(SuperChallenge, AnAwardOnALaterPageIsOnlyLeftOutOfTheList) {
  ApplyAndAsk();
  End();
  Reply(kParticipants, R"([{"user": {"id": 2}, "award": 9000}, {"user": {"id": 5}}])");
  ASSERT_TRUE(OnTop<Results>());
  Results& results = *OnTop<Results>();
  // Page 2 holds only the user with an award and adds no row, yet paging must go on. On page 3 the
  // user has no award and stays, so the count is 2 + 0 + 2 = 4.
  for (const auto& [page, participants] : {std::pair{"2", R"([{"user": {"id": 1}, "award": 1250}])"},
                                           std::pair{"3", R"([{"user": {"id": 1}}, {"user": {"id": 6}}])"}}) {
    results.List.PulledPastEnd();
    EXPECT_EQ(Http.Value(kParticipants, "page"), page);
    Reply(kParticipants, participants);
  }
  EXPECT_FALSE(results.Winner);
  EXPECT_EQ(results.List.Count, 4);
  results.Close();
  EXPECT_FALSE(RateApp::Instance().IsOpen);
}

TEST_F(SuperChallenge, WithoutParticipantsAPopupTakesTheResultsPlace) {
  ApplyAndAsk();
  End();
  Reply(kParticipants, "[]");
  EXPECT_EQ(OpenPopup(), "super_ch_popup_no_results");
  Popup::Instance().OneButton_OnClick();
  Time.Advance();
  EXPECT_TRUE(OnTop<SuperChallengePage>());
  EXPECT_TRUE(Http.IsOpen(kAvailable));
}

TEST_F(SuperChallenge, FailedResultsStillCloseTheQuestion) {
  ApplyAndAsk();
  // With the page closed beforehand, only the question is left to keep the phone awake, so the
  // failure itself must close it.
  Page().Close();
  End();
  Reply(kParticipants, "", 500);
  EXPECT_EQ(OpenPopup(), "api_error");
  EXPECT_FALSE(Asked().IsOpen);
  EXPECT_FALSE(Phone.NeverSleep);
}

TEST(StopWatchFormat, CutsTheFractionAndDropsTheMinutes) {
  using enum Scripts::Model::SuperChallengeAnswerTimeRounding;
  // The count is in ticks of 100 ns, so this is 12.3456789 s.
  const Duration time(123'456'789);
  EXPECT_EQ(Question::StopWatchFormat(time, TITHES), "12.3");
  // Null gives two digits, as HUNDREDTHS does.
  EXPECT_EQ(Question::StopWatchFormat(time, Null), "12.34");
  EXPECT_EQ(Question::StopWatchFormat(time, TEN_THOUSANDTHS), "12.3456");
  // 65.05 s is a minute and 5.05 s, and the minute is left out.
  EXPECT_EQ(Question::StopWatchFormat(65'050ms, HUNDREDTHS), "5.05");
}
