/*
 * Loads a question's picture and calls back once that is settled, at once for an empty address.
 */
#include "games/common/QuestionImage.h"

void QuestionImage::Load(const QString& url, const Action& onSettled) {
  Clear();
  if (url.isEmpty()) return onSettled();
  _download = HttpImage::Instance().Get(
      url,
      [this, url, onSettled](const QImage&) {
        Url = url;
        onSettled();
      },
      onSettled);
}

void QuestionImage::Clear() {
  // Drops the callback too.
  _download.Dispose();
  Url = QString();
}
