/*
 * Takes the prize stage that comes between fetching a quiz and asking its question: a wheel, a
 * jackpot or nothing. The tests move the clock by hand through the spin and the waits after it,
 * then check whether the question opened and which reward it names. Several of them leave or
 * replace a round during a wait, which must not start anything later.
 */
#include "games/adquiz/AdQuizFixture.h"

struct Prize : AdQuizFixture {
  // The value 50 is on two of the five slices, so the wheel may stop on either.
  static constexpr auto kWheel = R"({"type": "WHEEL_OF_FORTUNE", "value": 50, "displayValues": [10, 50, 20, 50, 100]})";
  static constexpr auto kJackpot = R"({"type": "JACKPOT", "value": 700})";

  void SpinToRest() {
    Price().Spin_OnClick();
    while (Price().Shown == AdQuizPrice::Step::Spinning) Time.Advance(Clock::kFrame);
  }

  static bool AsksFor(const QString& reward) {
    return Question().IsOpen && Question().CountText.value().contains(reward);
  }
};

TEST_F(Prize, TheWheelAlwaysStopsOnTheServersValueWhichBecomesTheReward) {
  for (int spin = 0; spin < 20; ++spin) {
    Play(kWithoutVideo, kWheel, 200);
    SpinToRest();
    const SpinWheel& wheel = Price().Wheel;
    EXPECT_EQ(wheel.Slices.At(wheel.UnderPointer)->Text, "50g");
    Price().Close_OnClick();
    // The prize stays up for two seconds after the click: still there at 1.9, gone at 2.0 with the
    // question in its place.
    Time.Advance(1900ms);
    EXPECT_TRUE(Price().IsOpen);
    Time.Advance(100ms);
    EXPECT_TRUE(AsksFor("50g") && !Price().IsOpen);
  }
  // More than 300 beeps over 20 spins, which is over 15 a spin or three for each of the five
  // slices.
  EXPECT_GT(Audio.Played.count("SpinBeep"), 20 * 3 * 5);
  EXPECT_EQ(Audio.Played.count("SpinDone"), 20);
}

// The value is missing from the slices, there are no slices, or there is no type. The 70 still
// becomes the reward in each case.
TEST_F(Prize, OneThatCannotBeStagedGoesStraightToTheQuiz) {
  for (const char* prize :
       {R"({"type": "WHEEL_OF_FORTUNE", "value": 70, "displayValues": [10, 20]})",
        R"({"type": "WHEEL_OF_FORTUNE", "value": 70})", R"({"value": 70, "displayValues": [70]})"}) {
    Play(kWithoutVideo, prize, 200);
    EXPECT_TRUE(AsksFor("70g") && !Price().IsOpen) << prize;
  }
}

TEST_F(Prize, AWaitThatEndsAfterCancelStartsNothing) {
  for (const char* prize : {kWheel, kJackpot}) {
    Play(kWithVideo, prize, 200);
    SpinToRest();
    Video().Cancel();
    Time.Advance(1min);
    EXPECT_FALSE(Price().IsOpen || Video().IsOpen || Question().IsOpen) << prize;
  }
  EXPECT_EQ(Choices.GetInt("adquiz_play_count"), 0);
}

TEST_F(Prize, ADismissedJackpotStartsItsOwnQuizButNotTheNext) {
  Play(kWithoutVideo, kJackpot, 200);
  Price().Close_OnClick();
  Time.Advance(6s);
  EXPECT_TRUE(AsksFor("700g"));

  Play(kWithoutVideo, kJackpot, 200);
  Price().Close_OnClick();
  // The new round begins while the closed jackpot is still waiting. Its wheel is never spun, so a
  // question that opened now could come only from the old wait.
  Play(kWithoutVideo, kWheel, 200);
  Time.Advance(1min);
  EXPECT_FALSE(Question().IsOpen);
}

TEST_F(Prize, OnlyA403LetsTheQuizStartWithoutOne) {
  Play(kWithoutVideo, "", 403);
  EXPECT_TRUE(AsksFor("30g"));
  EXPECT_EQ(OpenPopup(), "");

  Play(kWithoutVideo, "", 500);
  EXPECT_FALSE(Price().IsOpen || Question().IsOpen);
  EXPECT_NE(OpenPopup(), "");
}
