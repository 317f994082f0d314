#pragma once

#include <gmock/gmock.h>

#include <QSize>
#include <QString>
#include <functional>

#include "platform/Time.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

// Runs the event loop in real time until the condition holds; false if it never did.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, Duration limit = 30s);

// Resident memory of the process, in bytes.
qint64 Resident();

// Paths in the checkout and in the build folder.
QString SourcePath(const QString& relative);
QString BuildPath(const QString& relative);
