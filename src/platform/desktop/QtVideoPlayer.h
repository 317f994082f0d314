#pragma once

#include <QPointer>
#include <memory>

#include "platform/VideoPlayer.h"
#include "platform/desktop/SoundProbe.h"

// QMediaPlayer on GStreamer. Qt's media backend is loaded with the first video view, GStreamer at start on the sound
// thread. A video has sound only when the sound server answers within a second of its opening, and it starts once
// that answer has come or the second has passed; otherwise it plays as if muted.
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
  void Start(bool withSound);
  void PlayOnWithoutSound();
  void OnProgress();

  QPointer<QObject> _output;
  SoundProbe& _sound;
  std::unique_ptr<Playback> _playback;
};
