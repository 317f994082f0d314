#include "platform/desktop/SoundProbe.h"

#include <gst/gst.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <thread>

#include "platform/Time.h"

namespace {

// A server that answers takes a few milliseconds.
constexpr Duration kDeadline = 1s;

// Qt plays through PulseAudio's sink, so that is the one asked.
bool SinkOpens() {
  gst_init(nullptr, nullptr);
  GstElement* sink = gst_element_factory_make("pulsesink", nullptr);
  if (sink == nullptr) return false;
  const bool opens = gst_element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
  gst_element_set_state(sink, GST_STATE_NULL);
  gst_object_unref(sink);
  return opens;
}

}  // namespace

bool SoundProbe::AskHere() {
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
