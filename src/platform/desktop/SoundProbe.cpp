#include "platform/desktop/SoundProbe.h"

#include <gst/gst.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <mutex>
#include <thread>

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

// Qt plays through PulseAudio's sink, so that is the one asked.
bool SinkOpens() {
  GstElement* sink = gst_element_factory_make("pulsesink", nullptr);
  if (sink == nullptr) return false;
  const bool opens = gst_element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
  gst_element_set_state(sink, GST_STATE_NULL);
  gst_object_unref(sink);
  return opens;
}

}  // namespace

bool SoundProbe::AskHere() {
  LeaveOutGStreamerSoundDevices();
  const auto start = std::chrono::steady_clock::now();
  // Qt's sound devices are opened here too, so that they never first open on the window's thread: Qt 6.4 opens them
  // again on the thread that first did, every few seconds after they were lost.
  const bool answers = SinkOpens() && !QMediaDevices::defaultAudioOutput().isNull();
  return answers && std::chrono::steady_clock::now() - start < kDeadline;
}

void SoundProbe::Ask() {
  if (_state->IsAsking.exchange(true)) return;
  std::thread([state = _state] {
    state->Answers = AskHere();
    state->IsAsking = false;
  }).detach();
}
