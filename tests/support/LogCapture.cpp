/*
 * Diverts Qt's messages into a locked list, and hands back the former handler at the end.
 */
#include "support/LogCapture.h"

#include <iostream>

#include "support/Testing.h"

LogCapture::LogCapture()
    : _previous(qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& line) {
        LogCapture& log = Instance();
        const std::scoped_lock lock(log._mutex);
        log._lines.append(line);
        // Qt aborts after a fatal message, so the destructor would never get to print these lines.
        if (type == QtFatalMsg) std::cerr << log._lines.join('\n') << '\n';
      })) {}

LogCapture::~LogCapture() {
  qInstallMessageHandler(_previous);
  if (testing::Test::HasFailure()) std::cerr << _lines.join('\n') << '\n';
}

QStringList LogCapture::Lines() const {
  const std::scoped_lock lock(_mutex);
  return _lines;
}
