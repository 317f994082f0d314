#include "support/SoundServer.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <csignal>

#include "platform/desktop/QtAudioOutput.h"

namespace {
constexpr auto kPulseServerVariable = "PULSE_SERVER";
constexpr int kWaitMs = 10'000;
}  // namespace

bool SoundServer::CanStart() { return !QStandardPaths::findExecutable("pulseaudio").isEmpty(); }

SoundServer::SoundServer() : _formerServer(qgetenv(kPulseServerVariable)) {
  Start();
  qputenv(kPulseServerVariable, "unix:" + _folder.filePath("native").toUtf8());
}

SoundServer::~SoundServer() {
  if (_formerServer.isNull()) {
    qunsetenv(kPulseServerVariable);
  } else {
    qputenv(kPulseServerVariable, _formerServer);
  }
  End();
}

// Without a configuration (-n), with a folder of its own for its state, and without the session bus. As root it runs
// only with --system=false, and says so.
void SoundServer::Start() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", _folder.path());
  environment.insert("XDG_RUNTIME_DIR", _folder.path());
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  _server.setProcessEnvironment(environment);
  _server.setStandardOutputFile(QProcess::nullDevice());
  _server.setStandardErrorFile(_folder.filePath("log"), QIODevice::Append);
  _server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  const QString socket = _folder.filePath("native");
  QFile::remove(socket);
  // The sink comes first, so that the server has it once the socket is there.
  _server.start("pulseaudio",
                {"-n", "--system=false", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=false", "-L",
                 "module-null-sink", "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
  if (!_server.waitForStarted(kWaitMs)) qFatal("pulseaudio did not start");
  for (const QDeadlineTimer deadline(kWaitMs); !QFileInfo(socket).exists(); QThread::msleep(20)) {
    if (deadline.hasExpired() || _server.state() != QProcess::Running) qFatal("pulseaudio did not listen");
  }
}

// It cuts its clients at once and takes a second or two to end. The calling thread, a journey's window thread, handles
// its events meanwhile, as it would while a server ends.
void SoundServer::End() {
  if (_server.state() == QProcess::NotRunning) return;
  Wake();
  _server.terminate();
  for (const QDeadlineTimer deadline(kWaitMs);
       _server.state() != QProcess::NotRunning && !_server.waitForFinished(10);) {
    if (deadline.hasExpired()) _server.kill();
    QCoreApplication::processEvents();
  }
}

void SoundServer::Hang() { Signal(SIGSTOP); }

void SoundServer::Wake() { Signal(SIGCONT); }

// Only while it runs: the id of none would signal the whole process group.
void SoundServer::Signal(int signal) {
  if (_server.state() == QProcess::Running) kill(static_cast<pid_t>(_server.processId()), signal);
}

int SoundServer::Streams(Of whose) const {
  QProcess list;
  list.start("pactl", {"-s", "unix:" + _folder.filePath("native"), "--format=json", "list", "sink-inputs"});
  if (!list.waitForFinished(2'000) || list.exitStatus() != QProcess::NormalExit || list.exitCode() != 0) {
    list.kill();
    list.waitForFinished(kWaitMs);
    return -1;
  }
  const QJsonArray streams = QJsonDocument::fromJson(list.readAllStandardOutput()).array();
  return static_cast<int>(std::ranges::count_if(streams, [whose](const QJsonValue& stream) {
    const bool isEffects = stream["properties"]["application.name"] == QtAudioOutput::kClientName;
    return isEffects == (whose == Of::Effects);
  }));
}
