#pragma once

#include "platform/Service.h"
#include "platform/Subscription.h"
#include "shell/ui/Screen.h"

class TermsPrivacyPopup : public Screen, public Service<TermsPrivacyPopup> {
  Q_OBJECT
  QML_SCREEN

 public:
  TermsPrivacyPopup() : Screen("App/TermsPrivacyPopupView", Look::Page) {}

  // onConfirm runs once the server has recorded the consent.
  void Open(Action onConfirm);
  Q_INVOKABLE void Confirm_OnClick();

 private:
  Action _onConfirm;
};
