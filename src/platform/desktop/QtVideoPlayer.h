#pragma once

#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/VideoPlayer.h"
#include "platform/desktop/SoundProbe.h"

// QMediaPlayer on GStreamer. Qt's media backend is loaded with the first video view, GStreamer at start on the sound
// thread. A video has sound only when the sound server answers within a second of its opening, and it starts once
// that answer has come or the second has passed; otherwise it plays as if muted.
//
// A server that hangs while a video plays with sound lets the picture play on, but the player never tells of the end,
// and stopping, pausing, taking its picture or destroying it holds the calling thread until the server answers. So a
// video with sound that stands still asks the server, and goes on as finished or without sound when it is silent; it
// is paused, played or sought only once the server has answered; and a player with sound is never stopped: it is
// muted, cut off and parked, and destroyed once the server answers or refuses.
class QtVideoPlayer final : public VideoPlayer {
 public:
  explicit QtVideoPlayer(SoundProbe& sound);
  ~QtVideoPlayer() override;

  void SetOutput(QObject* sink) override { _output = sink; }

  void Open(const QUrl& url) override;
  void Play() override;
  void Pause() override;
  void Rewind() override;
  void SetMuted(bool muted) override;
  void Close() override;

  Duration Length() const override;
  Duration Position() const override;
  QSize VideoSize() const override;

 private:
  struct Playback;

  void Make(const QUrl& url);
  void AskWithin(QObject* context, std::function<void(SoundProbe::Reply)> decide);
  void AskAboutNow(std::function<void(bool)> decide);
  void Start(bool withSound);
  void PlayOnWithoutSound();
  void OnProgress();
  void OnStandstill();
  void OnSilence();
  void Settle();
  void Apply();
  void Retire(std::unique_ptr<Playback> playback);
  void AskForParked();

  QPointer<QObject> _output;
  SoundProbe& _sound;
  std::unique_ptr<Playback> _playback;
  // At most one, since only a fresh yes gives a video sound, and a yes destroys them all.
  std::vector<std::unique_ptr<Playback>> _parked;
  QTimer _parkedWatch;
};
