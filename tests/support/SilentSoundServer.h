#pragma once

#include <QTemporaryDir>

// A sound server that takes every connection and never answers, as a hung one or a stale forwarded socket does. While
// it lives, PulseAudio clients of this process are sent to it.
class SilentSoundServer {
 public:
  SilentSoundServer();
  ~SilentSoundServer();

  SilentSoundServer(const SilentSoundServer&) = delete;
  SilentSoundServer& operator=(const SilentSoundServer&) = delete;

 private:
  QTemporaryDir _folder;
  QByteArray _formerServer;
  int _socket = -1;
};
