#pragma once

#include <array>

#include "shell/ui/Screen.h"

// A page of the hub that switches between two embedded screens, the first of which the server can turn off.
class TwoTabPage : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QStringList, TabKeys)
  VIEW_STATE(bool, HasFirstTab)
  VIEW_STATE(int, ActiveTab)
  VIEW_STATE(Screen*, Content)

 public:
  void SetContent(int tab, Screen& content);
  Q_INVOKABLE void Select(int tab);

 protected:
  // The tabs are named by the text keys of their captions.
  TwoTabPage(const QStringList& tabKeys, bool hasFirstTab);

 private:
  void OnShown() override { Select(ActiveTab); }
  void OnHidden() override { Select(ActiveTab); }

  std::array<Screen*, 2> _contents{};
};
