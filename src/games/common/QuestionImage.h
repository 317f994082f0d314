#pragma once

#include "shell/media/HttpImage.h"
#include "shell/ui/ViewState.h"

// Fetches the picture of a timed question before the question is shown.
class QuestionImage : public QObject {
  Q_OBJECT
  QML_SCREEN
  // For a QuestionCard. Empty, which means the text layout, unless the picture has arrived.
  VIEW_STATE(QString, Url)

 public:
  // onSettled runs once, with or without a picture, and at once if there is nothing to wait for. It does not run after
  // another Load or a Clear.
  void Load(const QString& url, const Action& onSettled);
  void Clear();

 private:
  Subscription _download;
};
