#pragma once

#include <QPointer>
#include <memory>

#include "platform/VideoPlayer.h"

// QMediaPlayer on GStreamer, which is loaded with the first video and not before.
class QtVideoPlayer final : public VideoPlayer {
 public:
  QtVideoPlayer();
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

  void OnProgress();

  QPointer<QObject> _output;
  std::unique_ptr<Playback> _playback;
};
