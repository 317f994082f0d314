#pragma once

#include <QStringList>
#include <mutex>

#include "platform/Service.h"

// Collects the log while it lives, and prints it if the test failed.
class LogCapture : public Service<LogCapture> {
 public:
  LogCapture();
  ~LogCapture();

  QStringList Lines() const;
  bool Has(const QString& text) const { return !Lines().filter(text).isEmpty(); }

 private:
  QtMessageHandler _previous;
  mutable std::mutex _mutex;
  QStringList _lines;
};
