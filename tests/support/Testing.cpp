#include "support/Testing.h"

#include <QtCore/qtestsupport_core.h>

bool WaitUntil(const std::function<bool()>& condition, Duration limit) {
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(limit).count();
  return QTest::qWaitFor(condition, static_cast<int>(milliseconds));
}

QString SourcePath(const QString& relative) { return SOURCE_DIR "/" + relative; }

QString BuildPath(const QString& relative) { return BINARY_DIR "/" + relative; }
