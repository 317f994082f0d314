#include "support/SilentSoundServer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QtGlobal>
#include <cstring>

namespace {
constexpr auto kServerVariable = "PULSE_SERVER";
}

// The kernel completes each connection in the backlog, so a client is connected and then waits for an answer. Nobody
// reads, so none ever comes, whatever the test's own thread is doing.
SilentSoundServer::SilentSoundServer() : _formerServer(qgetenv(kServerVariable)) {
  const QByteArray path = _folder.filePath("native").toUtf8();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  Q_ASSERT(path.size() < qsizetype{sizeof address.sun_path});
  std::memcpy(address.sun_path, path.constData(), path.size());
  _socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (_socket < 0 || bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(_socket, SOMAXCONN) != 0)
    qFatal("No silent sound server at %s", path.constData());
  qputenv(kServerVariable, "unix:" + path);
}

SilentSoundServer::~SilentSoundServer() {
  if (_formerServer.isNull()) {
    qunsetenv(kServerVariable);
  } else {
    qputenv(kServerVariable, _formerServer);
  }
  close(_socket);
}
