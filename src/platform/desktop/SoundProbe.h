#pragma once

#include <atomic>
#include <memory>

// Asks whether the sound server answers. One that accepts and never answers holds the asking thread for tens of
// seconds, and whatever opens it after that, GStreamer's sound sink or Qt's sound devices, holds its own thread as
// long. So the window's thread never asks, and opens sound only when a question on another thread was answered in
// time.
class SoundProbe {
 public:
  // On a thread of its own, unless a question is still open. That thread may outlive the probe, and touches nothing
  // but its answer.
  void Ask();
  // What the last question found; no while none has been answered.
  bool Answers() const { return _state->Answers; }

  // Asks on the calling thread, and waits. No when there is no server, or it took more than a second.
  static bool AskHere();

 private:
  struct State {
    std::atomic<bool> IsAsking = false;
    std::atomic<bool> Answers = false;
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
};
