#include "platform/desktop/QtAudioOutput.h"

#include <gst/gst.h>

#include <QTimerEvent>
#include <array>
#include <optional>

#include "platform/Time.h"
#include "platform/desktop/AudioMixer.h"

namespace {

// Fed every period, two periods ahead of the sink's own 60 ms: a tap is heard within about a tenth of a second.
constexpr Duration kPeriod = 20ms;
constexpr qsizetype kPeriodSamples = AudioMixer::kSampleRate * kPeriod / 1s;
constexpr guint64 kAheadBytes = 2 * kPeriodSamples * sizeof(qint16);

QByteArray Pipeline() {
  return QString(
             "appsrc name=mix format=time caps=audio/x-raw,layout=interleaved,channels=1,rate=%1,format=%2"
             " ! pulsesink sync=false buffer-time=60000 latency-time=20000 client-name=\"%3\"")
      .arg(AudioMixer::kSampleRate)
      .arg(Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "S16LE" : "S16BE")
      .arg(QtAudioOutput::kClientName)
      .toUtf8();
}

}  // namespace

// Our own mixer into GStreamer's sound sink. Unlike Qt's sound devices, whose connection comes back only once, about
// 3 s after a loss, the sink connects anew each time it opens. Without sync it plays the samples as they come, paced
// by the server. The mixer outlives the sinks, so a looping music goes on where it was when the server comes back.
class QtAudioOutput::Speaker final : public QObject {
 public:
  // A server that hangs holds this until it answers, so at exit the sound thread is then left to end by itself.
  ~Speaker() override { Close(); }

  // Opens the sink first, or again once it was lost, and at most every few seconds: a server that is away is not
  // asked more often, and a silent one holds the thread for tens of seconds at each question.
  AudioMixer& Mixer() {
    if (_sink == nullptr && (!_triedAt || std::chrono::steady_clock::now() - *_triedAt >= kRetry)) Open();
    return _mixer;
  }

 private:
  static constexpr Duration kRetry = 5s;

  void Open() {
    _triedAt = std::chrono::steady_clock::now();
    if (SoundProbe::AskHere() != SoundProbe::Reply::Answers) return;
    _sink = gst_parse_launch(Pipeline().constData(), nullptr);
    _source = gst_bin_get_by_name(GST_BIN(_sink), "mix");
    if (gst_element_set_state(_sink, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) return Close();
    _feed = startTimer(std::chrono::duration_cast<std::chrono::milliseconds>(kPeriod));
  }

  void Close() {
    if (_sink == nullptr) return;
    if (_feed != 0) killTimer(std::exchange(_feed, 0));
    gst_element_set_state(_sink, GST_STATE_NULL);
    gst_object_unref(std::exchange(_source, nullptr));
    gst_object_unref(std::exchange(_sink, nullptr));
  }

  // A server that ends or restarts ends the sink with an error at its next write; one that hangs only stops taking
  // samples, and takes them again when it wakes.
  void timerEvent(QTimerEvent*) override {
    GstBus* bus = gst_element_get_bus(_sink);
    bool isLost = false;
    while (GstMessage* message = gst_bus_pop(bus)) {
      isLost = isLost || GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR;
      gst_message_unref(message);
    }
    gst_object_unref(bus);
    if (isLost) return Close();
    guint64 queued = 0;
    g_object_get(_source, "current-level-bytes", &queued, nullptr);
    for (std::array<qint16, kPeriodSamples> samples{}; queued < kAheadBytes; queued += sizeof samples) {
      _mixer.Mix(samples);
      GstBuffer* buffer = gst_buffer_new_memdup(samples.data(), sizeof samples);
      GstFlowReturn flow = GST_FLOW_OK;
      g_signal_emit_by_name(_source, "push-buffer", buffer, &flow);
      gst_buffer_unref(buffer);
      if (flow != GST_FLOW_OK) return;
    }
  }

  AudioMixer _mixer;
  GstElement* _sink = nullptr;
  GstElement* _source = nullptr;
  int _feed = 0;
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
