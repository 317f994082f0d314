#include "platform/desktop/QtVideoPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

// One video. Qt's signals are queued through it, so those still on their way end with it.
struct QtVideoPlayer::Playback : QObject {
  QUrl Source;
  // Setting it opens the sound server on this thread, so it is there only when the server has just answered.
  std::unique_ptr<QAudioOutput> Audio;
  // Frames pass through a sink of our own, because GStreamer stumbles when its sink comes or goes with a view.
  QVideoSink Sink;
  QMediaPlayer Player;
  // The backend does not tell when the network runs dry, so a position that stands still counts as a stall.
  QTimer StallWatch;
  // How long the video waits for an answer about the sound server before it plays without sound.
  QTimer SoundWait;
  QSize Size{0, 0};
  qint64 ResumeAt = 0;
  bool HasSource = false;
  bool IsPaused = false;
  bool IsMuted = false;
  bool HasStarted = false;
  bool IsStalled = false;
};

// Qt's other backend crashes on a machine without a sound device.
QtVideoPlayer::QtVideoPlayer(SoundProbe& sound) : _sound(sound) { qputenv("QT_MEDIA_BACKEND", "gstreamer"); }

QtVideoPlayer::~QtVideoPlayer() = default;

void QtVideoPlayer::Open(const QUrl& url) {
  Make(url);
  Playback* playback = _playback.get();
  playback->SoundWait.setSingleShot(true);
  playback->SoundWait.setInterval(1s);
  connect(&playback->SoundWait, &QTimer::timeout, playback, [this] { Start(false); });
  playback->SoundWait.start();
  _sound.Ask(playback, [this](bool answers) { Start(answers); });
}

void QtVideoPlayer::Make(const QUrl& url) {
  Close();
  _playback = std::make_unique<Playback>();
  Playback* playback = _playback.get();
  playback->Source = url;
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
    if (status == QMediaPlayer::LoadedMedia && _playback->ResumeAt > 0)
      _playback->Player.setPosition(std::exchange(_playback->ResumeAt, 0));
    if (status == QMediaPlayer::EndOfMedia) emit OnEvent(Event::Finished);
  });
  queue(playback->Player, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& reason) {
    qWarning("Video: %s", qUtf8Printable(reason));
    if (_playback->Audio) {
      PlayOnWithoutSound();
    } else {
      emit OnEvent(Event::Error);
    }
  });
  queue(playback->StallWatch, &QTimer::timeout, [this] {
    _playback->IsStalled = true;
    emit OnEvent(Event::Stalled);
  });
  playback->StallWatch.setSingleShot(true);
  playback->StallWatch.setInterval(700ms);
}

// Sound is given only before the source: in Qt 6.4 an audio output set on a player that has loaded gives no sound,
// and on one that plays it also holds the window's thread for a third of a second.
void QtVideoPlayer::Start(bool withSound) {
  Playback& playback = *_playback;
  if (std::exchange(playback.HasSource, true)) return;
  playback.SoundWait.stop();
  if (withSound) {
    playback.Audio = std::make_unique<QAudioOutput>();
    playback.Audio->setMuted(playback.IsMuted);
    playback.Player.setAudioOutput(playback.Audio.get());
  }
  playback.Player.setVideoSink(&playback.Sink);
  playback.Player.setSource(playback.Source);
  if (playback.IsPaused) {
    playback.Player.pause();
  } else {
    playback.Player.play();
  }
}

// A sound server that goes away fails the whole player, so the video is opened again where it was, without sound.
// An error after that is the video's own.
void QtVideoPlayer::PlayOnWithoutSound() {
  const Playback& failed = *_playback;
  const QUrl source = failed.Source;
  const qint64 position = failed.Player.position();
  const bool hasStarted = failed.HasStarted;
  const bool isPaused = failed.IsPaused;
  Make(source);
  _playback->ResumeAt = position;
  _playback->HasStarted = hasStarted;
  _playback->IsPaused = isPaused;
  Start(false);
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
  if (!_playback) return;
  _playback->IsPaused = false;
  if (_playback->HasSource) _playback->Player.play();
}

void QtVideoPlayer::Pause() {
  if (!_playback) return;
  _playback->IsPaused = true;
  if (_playback->HasSource) _playback->Player.pause();
  _playback->StallWatch.stop();
}

void QtVideoPlayer::Rewind() {
  if (_playback) _playback->Player.setPosition(0);
}

void QtVideoPlayer::SetMuted(bool muted) {
  if (!_playback) return;
  _playback->IsMuted = muted;
  if (_playback->Audio) _playback->Audio->setMuted(muted);
}

void QtVideoPlayer::Close() {
  if (auto* output = qobject_cast<QVideoSink*>(_output)) output->setVideoFrame({});
  _playback.reset();
}

Duration QtVideoPlayer::Length() const { return (_playback ? _playback->Player.duration() : 0) * 1ms; }

Duration QtVideoPlayer::Position() const { return (_playback ? _playback->Player.position() : 0) * 1ms; }

QSize QtVideoPlayer::VideoSize() const { return _playback ? _playback->Size : QSize(0, 0); }
