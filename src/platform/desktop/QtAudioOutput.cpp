#include "platform/desktop/QtAudioOutput.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <memory>

#include "platform/Time.h"
#include "platform/desktop/AudioMixer.h"
#include "platform/desktop/SoundProbe.h"

// One QAudioSink and our own mixer: unlike QMediaPlayer, that loads no media framework.
class QtAudioOutput::Speaker final : public QObject {
 public:
  ~Speaker() override {
    if (!_sink) return;
    // A sink that is destroyed while it runs feeds its closed stream once more, and PulseAudio aborts the process.
    _sink->stop();
    // At exit Qt 6.4 drops its connection to PulseAudio unlocked, which can crash if the server is still answering.
    QThread::msleep(50);
  }

  void Open() {
    if (!SoundProbe::AskHere()) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;

    QAudioFormat format;
    format.setSampleRate(AudioMixer::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    _mixer = std::make_unique<AudioMixer>();
    _sink = std::make_unique<QAudioSink>(device, format);
    _sink->setBufferSize(format.bytesForDuration(kLatency.count()));
    _sink->start(_mixer.get());
  }

  AudioMixer* Mixer() const { return _mixer.get(); }

 private:
  static constexpr std::chrono::microseconds kLatency = std::chrono::milliseconds(80);

  std::unique_ptr<AudioMixer> _mixer;
  std::unique_ptr<QAudioSink> _sink;
};

QtAudioOutput::QtAudioOutput() { _thread->setObjectName("Audio"); }

// A silent sound server can hold the thread for tens of seconds, so it is not waited for longer than a stop takes.
QtAudioOutput::~QtAudioOutput() {
  QObject::connect(_thread, &QThread::finished, _thread, &QObject::deleteLater);
  _thread->quit();
  if (_thread->wait(QDeadlineTimer(500ms))) delete _thread;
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
    _speaker->moveToThread(_thread);
    QObject::connect(_thread, &QThread::started, _speaker, &Speaker::Open);
    QObject::connect(_thread, &QThread::finished, _speaker, &QObject::deleteLater);
    _thread->start();
  }
  QMetaObject::invokeMethod(_speaker, [speaker = _speaker, command = std::move(command)] {
    if (AudioMixer* mixer = speaker->Mixer()) command(*mixer);
  });
}
