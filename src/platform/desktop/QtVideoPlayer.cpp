#include "platform/desktop/QtVideoPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

// One video. Qt's signals are queued through it, so those still on their way end with it.
struct QtVideoPlayer::Playback : QObject {
  // Setting it opens the sound server on this thread, so it is there only when the server answers.
  std::unique_ptr<QAudioOutput> Audio;
  // Frames pass through a sink of our own, because GStreamer stumbles when its sink comes or goes with a view.
  QVideoSink Sink;
  QMediaPlayer Player;
  // The backend does not tell when the network runs dry, so a position that stands still counts as a stall.
  QTimer StallWatch;
  QSize Size{0, 0};
  bool HasStarted = false;
  bool IsStalled = false;
};

// Qt's other backend crashes on a machine without a sound device. The sound server is asked at once, so that a
// server that answers is heard from the first video on, and so that GStreamer is made ready before the first video.
QtVideoPlayer::QtVideoPlayer() {
  qputenv("QT_MEDIA_BACKEND", "gstreamer");
  _sound.Ask();
}

QtVideoPlayer::~QtVideoPlayer() = default;

void QtVideoPlayer::Open(const QUrl& url) {
  Close();
  _playback = std::make_unique<Playback>();
  Playback* playback = _playback.get();
  const auto queue = [playback](auto& sender, auto signal, auto handler) {
    connect(&sender, signal, playback, handler, Qt::QueuedConnection);
  };

  queue(playback->Sink, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    _playback->Size = frame.size();
    if (auto* output = qobject_cast<QVideoSink*>(_output)) output->setVideoFrame(frame);
  });
  queue(playback->Player, &QMediaPlayer::positionChanged, [this](qint64 position) {
    if (position > 0) OnProgress();
  });
  queue(playback->Player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia) emit OnEvent(Event::Finished);
  });
  queue(playback->Player, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& reason) {
    qWarning("Video: %s", qUtf8Printable(reason));
    emit OnEvent(Event::Error);
  });
  queue(playback->StallWatch, &QTimer::timeout, [this] {
    _playback->IsStalled = true;
    emit OnEvent(Event::Stalled);
  });

  playback->StallWatch.setSingleShot(true);
  playback->StallWatch.setInterval(700ms);
  if (_sound.Answers()) {
    playback->Audio = std::make_unique<QAudioOutput>();
    playback->Player.setAudioOutput(playback->Audio.get());
  }
  _sound.Ask();
  playback->Player.setVideoSink(&playback->Sink);
  playback->Player.setSource(url);
  playback->Player.play();
}

void QtVideoPlayer::OnProgress() {
  if (_playback->Player.playbackState() == QMediaPlayer::PlayingState) _playback->StallWatch.start();
  if (!std::exchange(_playback->HasStarted, true)) {
    emit OnEvent(Event::Started);
  } else if (std::exchange(_playback->IsStalled, false)) {
    emit OnEvent(Event::Unstalled);
  }
}

void QtVideoPlayer::Play() {
  if (_playback) _playback->Player.play();
}

void QtVideoPlayer::Pause() {
  if (!_playback) return;
  _playback->Player.pause();
  _playback->StallWatch.stop();
}

void QtVideoPlayer::Rewind() {
  if (_playback) _playback->Player.setPosition(0);
}

void QtVideoPlayer::SetMuted(bool muted) {
  if (_playback && _playback->Audio) _playback->Audio->setMuted(muted);
}

void QtVideoPlayer::Close() {
  if (auto* output = qobject_cast<QVideoSink*>(_output)) output->setVideoFrame({});
  _playback.reset();
}

Duration QtVideoPlayer::Length() const { return (_playback ? _playback->Player.duration() : 0) * 1ms; }

Duration QtVideoPlayer::Position() const { return (_playback ? _playback->Player.position() : 0) * 1ms; }

QSize QtVideoPlayer::VideoSize() const { return _playback ? _playback->Size : QSize(0, 0); }
