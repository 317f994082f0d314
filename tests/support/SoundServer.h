#pragma once

#include <QProcess>
#include <QTemporaryDir>

// Skips a test that needs a real sound server where none can be started.
#define SKIP_WITHOUT_SOUND_SERVER() \
  if (!SoundServer::CanStart()) GTEST_SKIP() << "No pulseaudio here to start a sound server of the test's own"

// A real PulseAudio server on a socket of its own, playing into a sink that nobody hears. While it lives, PulseAudio
// clients of this process are sent to it. It ends with its test, and with the process however that ends.
class SoundServer {
 public:
  // Where PipeWire serves the desktop's sound, setup leaves PulseAudio out.
  static bool CanStart();

  SoundServer();
  ~SoundServer();

  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // Starts it again on the same socket, as a restarted server.
  void Start();
  // Ends it: a client's connection is cut and a new one is refused.
  void End();
  // It keeps its connections and answers nothing, as a hung server does, until it wakes.
  void Hang();
  void Wake();

  // The app's sound effects, or the videos: every other stream, since a video plays under the program's own name.
  enum class Of { Effects, Videos };

  // How many playback streams it has now of the one or the other; -1 when it does not answer.
  int Streams(Of whose) const;

 private:
  void Signal(int signal);

  QTemporaryDir _folder;
  QByteArray _formerServer;
  QProcess _server;
};
