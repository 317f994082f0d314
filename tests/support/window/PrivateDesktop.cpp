#include "support/window/PrivateDesktop.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QByteArray>
#include <array>
#include <csignal>

PrivateDesktop::PrivateDesktop() {
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
    qputenv(folder, _home.path().toUtf8());
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:");
  // A sound server that is named is the only one tried: none unless a test starts one, and none started by itself.
  qputenv("PULSE_SERVER", "unix:" + _home.filePath("no-sound-server").toUtf8());

  std::array<int, 2> channel{};
  if (pipe(channel.data()) != 0) qFatal("No pipe for the display");
  const QByteArray writeEnd = QByteArray::number(channel[1]);
  if (fork() == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) dup2(open("/dev/null", O_WRONLY), output);
    execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.constData(), "-screen", "0", "1024x1024x24", "-nolisten", "tcp",
           "-noreset", nullptr);
    _exit(EXIT_FAILURE);
  }
  close(channel[1]);

  QByteArray name = ":";
  for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(channel[0]);
  if (name == ":") qFatal("Xvfb did not start");

  qputenv("DISPLAY", name);
  qputenv("QT_QPA_PLATFORM", "xcb");
  // Software rendering would otherwise start a thread per core in each of the tests that run side by side.
  qputenv("LP_NUM_THREADS", "1");
}
