#include "platform/desktop/SoundProbe.h"

#include <gst/gst.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

#include "platform/Time.h"

namespace {

// A server that answers takes a few milliseconds.
constexpr Duration kDeadline = 1s;

// Qt lists the sound devices itself. The list of GStreamer's own, which Qt starts with its media backend, would open
// the sound server on whichever thread loads the backend and wait for it. Done once, before the first question, which
// is asked at start, long before a video's view loads the backend on the window's thread. Loading GStreamer takes some
// milliseconds, which the window's thread is spared at start.
void LeaveOutGStreamerSoundDevices() {
  static std::once_flag once;
  std::call_once(once, [] {
    gst_init(nullptr, nullptr);
    GstPluginFeature* devices = gst_registry_lookup_feature(gst_registry_get(), "pulsedeviceprovider");
    if (devices == nullptr) return;
    gst_plugin_feature_set_rank(devices, GST_RANK_NONE);
    gst_object_unref(devices);
  });
}

// The videos and the sound effects play through GStreamer's PulseAudio sink, so that is the one asked. The sink shares
// its connection with every other of the process under the same client name, so a video's sink would answer for a
// server that has hung since; under a name of its own the probe connects anew each time, whenever the server came.
bool SinkOpens() {
  GstElement* sink = gst_element_factory_make("pulsesink", nullptr);
  if (sink == nullptr) return false;
  g_object_set(sink, "client-name", "sound probe", nullptr);
  const bool opens = gst_element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
  gst_element_set_state(sink, GST_STATE_NULL);
  gst_object_unref(sink);
  return opens;
}

// A video's audio output asks for Qt's sound devices, whose list connects to the server on the thread that first asks,
// waits for it there, and reconnects by a timer there, once. So they are first asked for here, before the first video
// with sound, and while the server has just answered. Their list plays no part otherwise: a video plays its sound
// through GStreamer's sink, which connects anew, also while Qt's list is empty.
void MakeQtSoundDevicesHere() {
  static std::once_flag once;
  std::call_once(once, [] { QMediaDevices::defaultAudioOutput(); });
}

// One thread for the process, which ends with the application. A silent sound server can hold it, so it is waited
// for no longer than a stop takes, and otherwise left to end by itself.
QObject& Asker() {
  static QObject* const context = [] {
    static QThread* const thread = new QThread;
    thread->setObjectName("Sound");
    auto* onThread = new QObject;
    onThread->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, onThread, &QObject::deleteLater);
    thread->start();
    qAddPostRoutine([] {
      thread->quit();
      if (thread->wait(QDeadlineTimer(500ms))) delete thread;
    });
    return onThread;
  }();
  return *context;
}

}  // namespace

SoundProbe::SoundProbe() {
  _state->Receiver = _receiver.get();
  Ask(_receiver.get(), [](Reply) {});
}

SoundProbe::~SoundProbe() {
  const std::lock_guard lock(_state->Lock);
  _state->Receiver = nullptr;
}

QThread& SoundProbe::Thread() { return *Asker().thread(); }

SoundProbe::Reply SoundProbe::AskHere() {
  LeaveOutGStreamerSoundDevices();
  const auto start = std::chrono::steady_clock::now();
  const bool opens = SinkOpens();
  if (std::chrono::steady_clock::now() - start >= kDeadline) return Reply::Silent;
  return opens ? Reply::Answers : Reply::Refuses;
}

void SoundProbe::Ask(QObject* context, std::function<void(Reply)> reply) {
  const std::lock_guard lock(_state->Lock);
  _state->Waiting.push_back([context = QPointer(context), reply = std::move(reply)](Reply replied) {
    if (context) reply(replied);
  });
  if (std::exchange(_state->IsAsking, true)) return;
  QMetaObject::invokeMethod(&Asker(), [state = _state] {
    const Reply replied = AskHere();
    if (replied == Reply::Answers) MakeQtSoundDevicesHere();
    const std::lock_guard answerLock(state->Lock);
    state->IsAsking = false;
    // Under the lock, so that the receiver cannot end meanwhile.
    if (state->Receiver != nullptr) {
      QMetaObject::invokeMethod(state->Receiver, [replied, waiting = std::move(state->Waiting)] {
        for (const auto& waiter : waiting) waiter(replied);
      });
    }
    state->Waiting.clear();
  });
}
