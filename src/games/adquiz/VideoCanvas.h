#pragma once

#include "platform/Subscription.h"
#include "platform/VideoPlayer.h"
#include "shell/media/SoundName.h"
#include "shell/ui/Screen.h"

// The half of the video flow that plays a video full screen, with its progress, sound switch and restart.
class VideoCanvas : public Screen {
  Q_OBJECT
  QML_ANONYMOUS
  VIEW_STATE(bool, IsBuffering)
  VIEW_STATE(bool, IsMuted)
  VIEW_STATE(bool, IsWide)
  // From 0 to 1, and the seconds left.
  VIEW_STATE(double, ProgressSlider)
  VIEW_STATE(QString, ProgressText)

 public:
  ~VideoCanvas() override;

  Q_INVOKABLE void SetOutput(QObject* sink) { VideoPlayer::Instance().SetOutput(sink); }
  Q_INVOKABLE void Replay_OnClik();
  Q_INVOKABLE void ToggleMuteSound_OnClick();

 protected:
  VideoCanvas();

  void Play(const QString& url);
  // Harmless while nothing plays. It leaves the canvas up and the music off.
  void StopPlayback();
  void RestoreMusic() const;

  virtual void OnFinished() = 0;
  virtual void OnError() = 0;

 private:
  void OnVideoEvent(VideoPlayer::Event event);
  void ShowProgress();

  Subscription _progress;
  SOUND_NAME _bgSoundAtOpen = SOUND_NAME::None;
};
