#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Asks whether the sound server answers now. One that accepts and never answers holds the asking thread for tens of
// seconds, and whatever opens it after that, GStreamer's sound sink or Qt's sound devices, holds its own thread as
// long. So the window's thread never asks, and opens sound only when a question on the sound thread was answered in
// time.
//
// The sound thread is one for the process, runs an event loop and lives as long as the application object. It makes
// GStreamer ready and leaves GStreamer's sound devices out, and at the first yes it is the first to ask for Qt's sound
// devices, which a video's audio output asks for: Qt 6.4 connects that list on the thread that first asks and
// reconnects it by a timer there. The sound effects play on it too. At exit it is waited for no longer than a stop
// takes, since a silent server can hold it; it then ends by itself.
class SoundProbe {
 public:
  // Asks at once, so that GStreamer is ready before the first video.
  SoundProbe();
  ~SoundProbe();

  SoundProbe(const SoundProbe&) = delete;
  SoundProbe& operator=(const SoundProbe&) = delete;

  // What the server did: answered within a second, refused within it, since none is there, or neither.
  enum class Reply { Answers, Refuses, Silent };

  // Asks on the sound thread, or joins a question that is open there. `reply` runs on the calling thread, which runs
  // an event loop, while `context` lives.
  void Ask(QObject* context, std::function<void(Reply)> reply);

  static QThread& Thread();

  // Asks on the calling thread, and waits.
  static Reply AskHere();

 private:
  struct State {
    std::mutex Lock;
    // Where answers are posted to; none once the probe is gone.
    QObject* Receiver = nullptr;
    bool IsAsking = false;
    std::vector<std::function<void(Reply)>> Waiting;
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
  std::unique_ptr<QObject> _receiver = std::make_unique<QObject>();
};
