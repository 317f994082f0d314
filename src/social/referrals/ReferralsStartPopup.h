#pragma once

#include "backend/model/Social.h"
#include "shell/ui/Screen.h"

namespace Scripts::Referrals {

// What referrals have earned for the user since the app last started.
class ReferralsStartPopup : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, ProfitText)
  VIEW_STATE(QString, ProfitUsersText)

 public:
  ReferralsStartPopup() : Screen("Referrals/ReferralsStartPopupView", Look::Dialog) {}

  // Asks, and opens if there is something to tell.
  void Start();

 private:
  void Open(const Model::ReferralProfitAllocation& allocation);
};

}  // namespace Scripts::Referrals
