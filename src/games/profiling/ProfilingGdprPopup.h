/*
 * Shows a consent dialog and passes the button pressed, as true or false, to the one callback
 * given to Open.
 */
#pragma once

#include <functional>

#include "shell/ui/Screen.h"

// Asks for the consent to process what the user answers in surveys.
class ProfilingGdprPopup : public Screen {
  Q_OBJECT
  QML_SCREEN

 public:
  using OnAnswerClick = std::function<void(bool agree)>;

  ProfilingGdprPopup() : Screen("Profiling/ProfilingGdprPopupView", Look::Dialog, Layer::Game) {}

  void Open(OnAnswerClick action) {
    _onClick = std::move(action);
    Show();
  }

  Q_INVOKABLE void AgreeGDPR_OnClick() { Answer(true); }
  Q_INVOKABLE void DisagreeGDPR_OnClick() { Answer(false); }

 private:
  void Answer(bool agree) {
    Close();
    // The callback is taken out before it runs, so a second press finds none.
    if (const auto onClick = std::exchange(_onClick, {})) onClick(agree);
  }

  OnAnswerClick _onClick;
};
