/*
 * Waits by running Qt's event loop, reads memory use from Linux's /proc, and builds paths under
 * two folders set at build time.
 */
#include "support/Testing.h"

#include <QtCore/qtestsupport_core.h>
#include <unistd.h>

#include <QFile>

bool WaitUntil(const std::function<bool()>& condition, Duration limit) {
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(limit).count();
  return QTest::qWaitFor(condition, static_cast<int>(milliseconds));
}

qint64 Resident() {
  QFile pages("/proc/self/statm");
  if (!pages.open(QFile::ReadOnly)) return 0;
  // The second field counts resident pages: 2560 pages of 4096 bytes give 10485760.
  return pages.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

QString SourcePath(const QString& relative) { return SOURCE_DIR "/" + relative; }

QString BuildPath(const QString& relative) { return BINARY_DIR "/" + relative; }
