#pragma once

#include <QStringList>

namespace StringUtils {

// The values with the separator between each two; a null value adds nothing but keeps its separator. Where Qt's own
// join gives a null text (no values, or only empty ones), this gives an empty one, since a query leaves out a null
// text and sends an empty one.
inline QString Join(const QString& separator, const QStringList& values) {
  const QString text = values.join(separator);
  return text.isNull() ? QString("") : text;
}

}  // namespace StringUtils
