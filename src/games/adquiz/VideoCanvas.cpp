/*
 * Drives the shared VideoPlayer for a full-screen video and mirrors its state for the view. Play
 * starts the video, a callback on each frame refreshes the progress, and player events lead to
 * OnFinished or OnError in the derived class. Stopping the playback, restoring the music and
 * hiding the screen are separate steps, so the derived class chooses which of them it needs.
 */
#include "games/adquiz/VideoCanvas.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/media/SoundManager.h"
#include "shell/text/Formats.h"

constexpr auto kVideoSoundKey = "sound_video";

VideoCanvas::VideoCanvas() : Screen("Adquiz/VideoControllerView", Look::Page), ProgressText("-") {
  WhileOpen(VideoPlayer::Instance(), &VideoPlayer::OnEvent, &VideoCanvas::OnVideoEvent);
}

// The player outlives the scene, and would be heard through a restart.
VideoCanvas::~VideoCanvas() {
  if (IsOpen) StopPlayback();
}

void VideoCanvas::Play(const QString& url) {
  // A stored 1 means sound on, and so does a missing value.
  IsMuted = Preferences::Instance().GetInt(kVideoSoundKey, 1) != 1;
  IsWide = false;
  IsBuffering = true;
  Device::Instance().SetVideoMode(true);
  Show();
  VideoPlayer::Instance().Open(QUrl::fromUserInput(url));
  VideoPlayer::Instance().SetMuted(IsMuted);
  _progress = Clock::Instance().EveryFrame([this] { ShowProgress(); });
  // Must be read before the music is switched off in the next line, or RestoreMusic would bring
  // back silence.
  _bgSoundAtOpen = SoundManager::Instance().CurrentBgSound();
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::None);
  AnalyticsManager::Event("pusti_video");
}

void VideoCanvas::StopPlayback() {
  Device::Instance().SetVideoMode(false);
  // Dropped before the reset, so no later frame writes over the cleared progress.
  _progress.Dispose();
  ProgressText = "-";
  ProgressSlider = 0;
  VideoPlayer::Instance().Close();
}

void VideoCanvas::RestoreMusic() const { SoundManager::Instance().PlaySoundBackGround(_bgSoundAtOpen); }

void VideoCanvas::Replay_OnClik() {
  VideoPlayer& player = VideoPlayer::Instance();
  // Without a known length there is nothing to rewind yet.
  if (player.Length() <= 0s) return;
  player.Rewind();
  player.Play();
  AnalyticsManager::Event("video_restart");
}

void VideoCanvas::ToggleMuteSound_OnClick() {
  IsMuted = !IsMuted;
  Preferences::Instance().Set(kVideoSoundKey, IsMuted ? 0 : 1);
  VideoPlayer::Instance().SetMuted(IsMuted);
  if (IsMuted) AnalyticsManager::Event("video_mute");
}

void VideoCanvas::OnVideoEvent(VideoPlayer::Event event) {
  // Any event but Stalled ends the buffering sign that Play has put up, including Finished and
  // Error.
  IsBuffering = event == VideoPlayer::Event::Stalled;
  if (event == VideoPlayer::Event::Finished) OnFinished();
  if (event == VideoPlayer::Event::Error) OnError();
}

void VideoCanvas::ShowProgress() {
  const VideoPlayer& player = VideoPlayer::Instance();
  const double length = TotalSeconds(player.Length());
  // Keeps the "-" on screen until the length is known, and avoids a division by zero.
  if (length <= 0) return;
  // A position past the end would give negative seconds and a slider above 1. At 12 of 30 seconds
  // the text is 18 and the slider 0.4.
  const double position = std::clamp(TotalSeconds(player.Position()), 0.0, length);
  ProgressText = QString::number(RoundHalfEven(length - position));
  ProgressSlider = position / length;
  IsWide = player.VideoSize().width() > player.VideoSize().height();
}
