#pragma once

#include "shell/ui/Screen.h"

// A page of rules or explanations: a picture, and the texts of "<key>_title" and "<key>_text".
class InfoPage : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, TextKey)
  VIEW_STATE(QString, Picture)

 public:
  InfoPage(const QString& key, const QString& picture)
      : Screen("Ui/InfoPageView", Look::Page), TextKey(key), Picture(picture) {}

  Q_INVOKABLE void Open() { Show(); }
};
