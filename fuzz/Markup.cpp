/*
 * Aborts when styled text made from arbitrary bytes keeps a '<' outside the listed tags, or when
 * escaped text keeps one outside a line break.
 */
#include <QRegularExpression>

#include "shell/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  static const QRegularExpression ours(
      R"(</?[biu]>|<br>|</a>|</font>|<a href="[^"'<>]*">|<font color="#[0-9a-f]{8}">)");
  const QString text = QString::fromUtf8(data, static_cast<qsizetype>(size));
  if (RichText::ToStyledText(text).remove(ours).contains('<')) qFatal("A tag that is not ours got through");
  if (RichText::ToStyledText(RichText::Escape(text)).remove("<br>").contains('<')) qFatal("Escaped text became markup");
  return 0;
}
