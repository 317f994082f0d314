#include "shell/app/TermsPrivacyPopup.h"

#include "backend/api/Api.h"

void TermsPrivacyPopup::Open(Action onConfirm) {
  _onConfirm = std::move(onConfirm);
  Show();
}

void TermsPrivacyPopup::Confirm_OnClick() {
  Send(Api::Instance().ConfirmTerms(true), this, [this] {
    if (const Action onConfirm = std::exchange(_onConfirm, nullptr)) onConfirm();
  });
}
