#include "platform/desktop/QtAudioOutput.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <memory>
#include <optional>

#include "platform/Time.h"
#include "platform/desktop/AudioMixer.h"

// One QAudioSink and our own mixer: unlike QMediaPlayer, that loads no media framework. The mixer outlives the sinks,
// so a looping music goes on where it was when the device comes back.
class QtAudioOutput::Speaker final : public QObject {
 public:
  ~Speaker() override {
    if (!_sink) return;
    Close();
    // At exit Qt 6.4 drops its connection to PulseAudio unlocked, which can crash if the server is still answering.
    QThread::msleep(50);
  }

  // Opens the device first, or again once it was lost, and at most every few seconds: a server that is away is not
  // asked more often, and a silent one holds the thread for tens of seconds at each question.
  AudioMixer& Mixer() {
    // Made here, so that it belongs to the sound thread.
    if (!_mixer) _mixer = std::make_unique<AudioMixer>();
    if (!_sink && (!_triedAt || std::chrono::steady_clock::now() - *_triedAt >= kRetry)) Open();
    return *_mixer;
  }

 private:
  static constexpr Duration kRetry = 5s;
  static constexpr std::chrono::microseconds kLatency = std::chrono::milliseconds(80);

  void Open() {
    const QAudioDevice device = SoundProbe::AskHere() ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    _triedAt = std::chrono::steady_clock::now();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(AudioMixer::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    _sink = std::make_unique<QAudioSink>(device, format);
    _sink->setBufferSize(format.bytesForDuration(kLatency.count()));
    // A server that ends or restarts stops the sink with an error. Queued, since the sink is not ended in its signal.
    connect(
        _sink.get(), &QAudioSink::stateChanged, this,
        [this] {
          if (_sink && _sink->state() == QAudio::StoppedState && _sink->error() != QAudio::NoError) Close();
        },
        Qt::QueuedConnection);
    _sink->start(_mixer.get());
  }

  void Close() {
    // A sink that is destroyed while it runs feeds its closed stream once more, and PulseAudio aborts the process.
    _sink->disconnect(this);
    _sink->stop();
    _sink.reset();
  }

  std::unique_ptr<AudioMixer> _mixer;
  std::unique_ptr<QAudioSink> _sink;
  std::optional<std::chrono::steady_clock::time_point> _triedAt;
};

QtAudioOutput::QtAudioOutput(SoundProbe& sound) : _sound(sound) {}

QtAudioOutput::~QtAudioOutput() {
  if (_speaker != nullptr) _speaker->deleteLater();
}

void QtAudioOutput::Play(const QUrl& clip, double volume, Repeat repeat) {
  WithMixer([=](AudioOutput& mixer) { mixer.Play(clip, volume, repeat); });
}

void QtAudioOutput::SetVolume(const QUrl& clip, double volume) {
  WithMixer([=](AudioOutput& mixer) { mixer.SetVolume(clip, volume); });
}

void QtAudioOutput::Stop(const QUrl& clip) {
  WithMixer([=](AudioOutput& mixer) { mixer.Stop(clip); });
}

void QtAudioOutput::WithMixer(std::function<void(AudioOutput&)> command) {
  if (_speaker == nullptr) {
    _speaker = new Speaker;
    _speaker->moveToThread(&_sound.Thread());
  }
  QMetaObject::invokeMethod(_speaker,
                            [speaker = _speaker, command = std::move(command)] { command(speaker->Mixer()); });
}
