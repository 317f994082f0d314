/*
 * Runs the reward effect on a clock moved by hand in the launched app and compares the stored
 * token count, the effect's counter text and the sounds played. An amount is credited piece by
 * piece as icons land, so what is expected depends on how far the time has been advanced.
 */
#include "backend/signin/UserDataManager.h"
#include "shell/media/SoundManager.h"
#include "shell/reward/RewardCollectingController.h"
#include "shell/reward/RewardTally.h"
#include "support/app/AppTest.h"

struct Reward : AppTest {
  Reward() { LaunchToHub(); }

  static qint64 Tokens() { return UserDataManager::Instance().Me().value().Tokens; }
};

TEST_F(Reward, TheIconsAddUpToTheAmountAndTheFinishComesAfterTheLast) {
  // Larger amounts put more into an icon and round the count up: 31 in tens takes 4 icons, 2345 in
  // hundreds takes 24.
  const std::map<int, int> iconsByAmount{{-5, 0},   {0, 0},    {7, 7},     {30, 30},   {31, 4},   {250, 25},
                                         {900, 90}, {901, 10}, {2345, 24}, {4500, 45}, {4501, 10}};
  for (const auto& [amount, icons] : iconsByAmount) {
    SCOPED_TRACE(amount);
    RewardCollectingController effect;
    const qint64 before = Tokens();
    Audio.Played.clear();
    bool finished = false;
    effect.CollectItem(amount, 2s, [&] { finished = true; });
    // For 7 the finish is due at 2 s + 1.4 s + 1 s = 4.4 s and must still be missing at 4.399 s.
    Time.Advance(2s + icons * 200ms + 999ms);
    EXPECT_FALSE(finished);
    EXPECT_EQ(Tokens() - before, std::max(0, amount));
    EXPECT_EQ(Audio.Played.count("Collect_Gold"), icons);
    EXPECT_EQ(effect.Icons.Count, 0);
    Time.Advance(1ms);
    EXPECT_TRUE(finished);
  }
}

TEST_F(Reward, AFlightThatLandsAfterARefreshIsNotCountedAgain) {
  RewardCollectingController effect;
  effect.CollectItem(100);
  Time.Advance(1300ms);
  // Two of the ten icons have landed: 1000 + 2 * 10.
  EXPECT_EQ(effect.Counter.ItemDisplay.value(), "1.02kg");

  // The server's 1100 already holds the reward, so the icons still flying must add nothing.
  PatchMe(R"({"tokens": 1100})");
  UserDataManager::Instance().LoadMe();
  Time.Advance(5s);
  EXPECT_EQ(Tokens(), 1100);

  effect.CollectItem(5);
  Time.Advance(5s);
  EXPECT_EQ(Tokens(), 1105);
}

TEST_F(Reward, DuringRegistrationOnlyTheTallyCounts) {
  RewardCollectingController effect;
  RewardTally tally;
  tally.Set(20);
  effect.CollectItem(45);
  UserDataManager::Instance().LoadMe();
  Time.Advance(5s);
  EXPECT_EQ(tally.Total(), 65);
  EXPECT_EQ(Tokens(), 1000);
  tally.Set(70);
  EXPECT_EQ(effect.Counter.ItemDisplay.value(), "70g");
}

TEST_F(Reward, StopDropsWhatIsInTheAirAndSwitchedOffEffectsStaySilent) {
  SoundManager::Instance().SetSFXOn(false);
  RewardCollectingController effect(RewardItemDisplayer::Type::DIAMONDS);
  int finishes = 0;
  effect.CollectItem(7, 0s, [&] { ++finishes; });
  Time.Advance(1100ms);
  effect.Stop(true);
  Time.Advance(5s);
  // Stopping brings the finish early, and it must not come again when the last icon would have
  // landed.
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(effect.Counter.ItemDisplay.value(), "101");
  EXPECT_FALSE(Audio.Played.contains("Collect_Diamonds"));
}
