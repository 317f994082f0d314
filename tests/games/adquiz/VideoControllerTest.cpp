/*
 * Follows the video from the fetch to the question, with a fake player whose events and position
 * the tests set themselves. While a video is on, the phone is in video mode and the hub music is
 * silent; finishing, leaving, reporting or restarting has to undo that. Mute and the play count
 * are kept as choices that outlast a single video.
 */
#include "games/adquiz/AdQuizFixture.h"
#include "shell/app/App.h"
#include "shell/media/SoundManager.h"
#include "shell/ui/LoaderPopup.h"

struct VideoFlow : AdQuizFixture {
  static SOUND_NAME Music() { return SoundManager::Instance().CurrentBgSound(); }
};

TEST_F(VideoFlow, PlaysWithProgressAndAStallAndThenAsksWithoutACountdown) {
  Play(kWithVideo);
  EXPECT_EQ(Player.Url, "https://clips.test/a.mp4");
  EXPECT_TRUE(Phone.VideoMode && Video().IsBuffering);
  EXPECT_EQ(Music(), SOUND_NAME::None);

  Player.Total = 10s;
  // At 7.5 of 10 seconds, 2.5 are left, shown as "2" because the fraction is dropped, and the
  // slider stands at 0.75.
  Player.At = 7500ms;
  emit Player.OnEvent(VideoPlayer::Event::Started);
  Time.Advance(Clock::kFrame);
  EXPECT_FALSE(Video().IsBuffering);
  EXPECT_EQ(Video().ProgressText.value(), "2");
  EXPECT_EQ(Video().ProgressSlider, 0.75);
  emit Player.OnEvent(VideoPlayer::Event::Stalled);
  EXPECT_TRUE(Video().IsBuffering);

  FinishVideo();
  EXPECT_FALSE(Phone.VideoMode || Video().IsOpen || Player.IsPlaying);
  // A minute is far longer than the question's 8 seconds, so a running countdown would have
  // produced a result.
  Time.Advance(1min);
  EXPECT_TRUE(Question().IsOpen);
  EXPECT_FALSE(Question().HasResult);
}

TEST_F(VideoFlow, MutingLastsAndLeavingBringsBackTheMusic) {
  Play(kWithVideo);
  Video().ToggleMuteSound_OnClick();
  Video().Cancel_OnClick();
  EXPECT_EQ(Music(), SOUND_NAME::BG_Home);
  EXPECT_THAT(Analytics.Events, testing::IsSupersetOf({"pusti_video", "video_mute", "video_exit"}));

  // Clearing the player's own flag makes sure that the second video is muted from the stored
  // choice.
  Player.IsMuted = false;
  Play(kWithVideo);
  EXPECT_TRUE(Player.IsMuted);
  EXPECT_EQ(Choices.GetInt("adquiz_play_count"), 2);
}

TEST_F(VideoFlow, WithTheWheelOffAQuizWithoutVideoGoesStraightToItsQuestion) {
  PatchConfig(R"({"adQuizWheelOfFortuneEnabled": false})");
  LaunchToHub();
  // Play() does not fit here, as it would wait to answer a prize request that is not made. The
  // second click falls while the first fetch is open and adds no request.
  Video().PlayVideo_OnClick();
  Video().PlayVideo_OnClick();
  Reply(kNext, kWithoutVideo);
  EXPECT_EQ(Http.Count(kNext), 1);
  EXPECT_EQ(Http.Count(kProfit), 0);
  EXPECT_TRUE(Question().IsOpen && Question().IsGrid);
  EXPECT_FALSE(Analytics.Events.contains("pusti_video"));
}

TEST_F(VideoFlow, AFailedReportLeavesThePanelOpenAndTheVideoPaused) {
  Play(kWithVideo);
  Video().OpenAddToBlacklist();
  Video().AddToBlackList_OnClick();
  Reply("POST /ad-quizzes/blacklist", "", 500);
  EXPECT_NE(OpenPopup(), "");
  EXPECT_TRUE(Video().IsReporting);
  EXPECT_FALSE(Player.IsPlaying);

  // The panel is still open, so the report can be sent again without reopening it.
  Video().AddToBlackList_OnClick();
  Reply("POST /ad-quizzes/blacklist");
  EXPECT_EQ(Http.Value("POST /ad-quizzes/blacklist", "quizId"), "5");
  EXPECT_FALSE(Video().IsOpen || Video().IsReporting);
}

TEST_F(VideoFlow, NothingPlaysOnAfterACancelledFetchOrARestart) {
  Video().PlayVideo_OnClick();
  Time.Advance();
  Video().Cancel();
  Time.Advance();
  EXPECT_FALSE(Http.IsOpen(kNext) || LoaderPopup::Instance().IsOpen);

  Play(kWithVideo);
  App::Restart();
  Time.Advance();
  EXPECT_FALSE(Player.IsPlaying || Phone.VideoMode);
}
