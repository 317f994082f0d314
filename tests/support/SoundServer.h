#pragma once

#include <QProcess>
#include <QTemporaryDir>

// A real PulseAudio server on a socket of its own, playing into a sink that nobody hears. While it lives, PulseAudio
// clients of this process are sent to it. It ends with its test, and with the process however that ends.
class SoundServer {
 public:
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

  // How many playback streams it has now; -1 when it does not answer.
  int Streams() const;

 private:
  void Signal(int signal);

  QTemporaryDir _folder;
  QByteArray _formerServer;
  QProcess _server;
};
