#include "platform/desktop/QtVideoPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <optional>

namespace {
// A video with sound that stands still this near its end while the server is silent has been seen to its end.
constexpr qint64 kNearTheEndMs = 1'000;
// How often parked players ask whether the server answers again.
constexpr auto kParkedAskEvery = 5s;

// Kept where nothing destroys it.
template <typename T>
void LeaveToTheEnd(std::vector<T>& items) {
  static auto* const left = new std::vector<T>;
  std::move(items.begin(), items.end(), std::back_inserter(*left));
}
}  // namespace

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
  QSize Size{0, 0};
  qint64 ResumeAt = 0;
  // A seek asked for and not yet made.
  std::optional<qint64> SeekTo;
  bool HasSource = false;
  bool IsPaused = false;
  bool IsMuted = false;
  bool HasStarted = false;
  bool IsStalled = false;
};

// Qt's other backend crashes on a machine without a sound device.
QtVideoPlayer::QtVideoPlayer(SoundProbe& sound) : _sound(sound) {
  qputenv("QT_MEDIA_BACKEND", "gstreamer");
  _parkedWatch.setInterval(kParkedAskEvery);
  connect(&_parkedWatch, &QTimer::timeout, this, [this] { AskForParked(); });
}

// Parked players would hold the exit until the server answers, so they are left to the end of the process.
QtVideoPlayer::~QtVideoPlayer() {
  Close();
  LeaveToTheEnd(_parked);
}

void QtVideoPlayer::Open(const QUrl& url) {
  Make(url);
  AskAboutNow([this](bool answers) { Start(answers); });
}

// Asks whether the sound server answers now, and decides once while the context lives: with the reply, or as silent
// after a second.
void QtVideoPlayer::AskWithin(QObject* context, std::function<void(SoundProbe::Reply)> decide) {
  auto pending = std::make_shared<std::function<void(SoundProbe::Reply)>>(std::move(decide));
  const auto once = [pending](SoundProbe::Reply reply) {
    if (*pending) std::exchange(*pending, {})(reply);
  };
  QTimer::singleShot(1s, context, [once] { once(SoundProbe::Reply::Silent); });
  _sound.Ask(context, once);
}

// Decides for this video whether the server answers now. A video that has gone or been parked meanwhile has nothing
// decided.
void QtVideoPlayer::AskAboutNow(std::function<void(bool)> decide) {
  Playback* playback = _playback.get();
  AskWithin(playback, [this, playback, decide = std::move(decide)](SoundProbe::Reply reply) {
    if (_playback.get() == playback) decide(reply == SoundProbe::Reply::Answers);
  });
}

void QtVideoPlayer::Make(const QUrl& url) {
  Close();
  _playback = std::make_unique<Playback>();
  Playback* playback = _playback.get();
  playback->Source = url;
  const auto queue = [playback](auto& sender, auto signal, auto handler) {
    connect(&sender, signal, playback, handler, Qt::QueuedConnection);
  };
  // Signals already on their way from a player that was parked act on nothing.
  const auto isCurrent = [this, playback] { return _playback.get() == playback; };

  queue(playback->Sink, &QVideoSink::videoFrameChanged, [this, isCurrent](const QVideoFrame& frame) {
    if (!isCurrent() || !frame.isValid()) return;
    _playback->Size = frame.size();
    if (auto* output = qobject_cast<QVideoSink*>(_output)) output->setVideoFrame(frame);
  });
  queue(playback->Player, &QMediaPlayer::positionChanged, [this, isCurrent](qint64 position) {
    if (isCurrent() && position > 0) OnProgress();
  });
  queue(playback->Player, &QMediaPlayer::mediaStatusChanged, [this, isCurrent](QMediaPlayer::MediaStatus status) {
    if (!isCurrent()) return;
    if (status == QMediaPlayer::LoadedMedia && _playback->ResumeAt > 0)
      _playback->Player.setPosition(std::exchange(_playback->ResumeAt, 0));
    if (status == QMediaPlayer::EndOfMedia) emit OnEvent(Event::Finished);
  });
  queue(playback->Player, &QMediaPlayer::errorOccurred, [this, isCurrent](QMediaPlayer::Error, const QString& reason) {
    if (!isCurrent()) return;
    qWarning("Video: %s", qUtf8Printable(reason));
    if (_playback->Audio) {
      PlayOnWithoutSound();
    } else {
      emit OnEvent(Event::Error);
    }
  });
  queue(playback->StallWatch, &QTimer::timeout, [this, isCurrent] {
    if (!isCurrent()) return;
    _playback->IsStalled = true;
    if (_playback->Audio) OnStandstill();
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
  if (withSound) {
    // A fresh yes: the parked players can go without waiting.
    _parked.clear();
    _parkedWatch.stop();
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

// A sound server that goes away fails the whole player, and one that hangs holds its sound, so the video is opened
// again where it was, without sound. An error after that is the video's own.
void QtVideoPlayer::PlayOnWithoutSound() {
  const Playback& failed = *_playback;
  const QUrl source = failed.Source;
  const qint64 position = failed.SeekTo.value_or(failed.Player.position());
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

// The picture of a video whose server hangs plays on to its end, where it stands still without the end being told. A
// network that runs dry stands it still too, so the server is asked; a silent one hung under it.
void QtVideoPlayer::OnStandstill() {
  AskAboutNow([this](bool answers) {
    if (!answers) OnSilence();
  });
}

void QtVideoPlayer::OnSilence() {
  const QMediaPlayer& player = _playback->Player;
  if (player.duration() > 0 && player.position() >= player.duration() - kNearTheEndMs) {
    emit OnEvent(Event::Finished);
  } else {
    PlayOnWithoutSound();
  }
}

void QtVideoPlayer::Play() {
  if (!_playback) return;
  _playback->IsPaused = false;
  Settle();
}

void QtVideoPlayer::Pause() {
  if (!_playback) return;
  _playback->IsPaused = true;
  _playback->StallWatch.stop();
  Settle();
}

void QtVideoPlayer::Rewind() {
  if (!_playback) return;
  _playback->SeekTo = 0;
  Settle();
}

// Pausing, playing or seeking a player with sound holds this thread while the server hangs. So with sound the server
// is asked first, and the latest state asked for is made once it answers; a silent one costs the video its sound, and
// it goes on from where it was asked to be. Before its source a video takes its state when it starts.
void QtVideoPlayer::Settle() {
  Playback* playback = _playback.get();
  if (!playback->HasSource) {
    playback->SeekTo.reset();
    return;
  }
  if (!playback->Audio) return Apply();
  AskAboutNow([this](bool answers) {
    if (answers) {
      Apply();
    } else {
      PlayOnWithoutSound();
    }
  });
}

void QtVideoPlayer::Apply() {
  QMediaPlayer& player = _playback->Player;
  if (const auto seekTo = std::exchange(_playback->SeekTo, std::nullopt)) player.setPosition(*seekTo);
  if (_playback->IsPaused) {
    player.pause();
  } else {
    player.play();
  }
}

void QtVideoPlayer::SetMuted(bool muted) {
  if (!_playback) return;
  _playback->IsMuted = muted;
  if (_playback->Audio) _playback->Audio->setMuted(muted);
}

void QtVideoPlayer::Close() {
  if (auto* output = qobject_cast<QVideoSink*>(_output)) output->setVideoFrame({});
  if (_playback) Retire(std::move(_playback));
}

// Stopping, pausing, taking the picture from or destroying a player with sound holds this thread while the server
// hangs, and muting it does not. So one with sound is muted, cut off from everything of ours and parked, and
// destroyed once the server answers or refuses, since one that is gone holds nothing either. So is one that failed,
// since a video's own error leaves its sound on a server that may hang.
void QtVideoPlayer::Retire(std::unique_ptr<Playback> playback) {
  if (!playback->Audio) return;
  playback->Audio->setMuted(true);
  playback->StallWatch.stop();
  QObject::disconnect(&playback->Player, nullptr, playback.get(), nullptr);
  QObject::disconnect(&playback->Sink, nullptr, playback.get(), nullptr);
  _parked.push_back(std::move(playback));
  AskForParked();
  _parkedWatch.start();
}

void QtVideoPlayer::AskForParked() {
  AskWithin(this, [this](SoundProbe::Reply reply) {
    if (reply == SoundProbe::Reply::Silent) return;
    _parked.clear();
    _parkedWatch.stop();
  });
}

Duration QtVideoPlayer::Length() const { return (_playback ? _playback->Player.duration() : 0) * 1ms; }

Duration QtVideoPlayer::Position() const { return (_playback ? _playback->Player.position() : 0) * 1ms; }

QSize QtVideoPlayer::VideoSize() const { return _playback ? _playback->Size : QSize(0, 0); }
