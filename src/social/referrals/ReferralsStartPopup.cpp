/*
 * On the first start this only stores the time. Each later start asks the server what referrals
 * have earned since the stored time, and the answer goes to Open, which fills the texts and shows
 * the dialog.
 */
#include "social/referrals/ReferralsStartPopup.h"

#include "backend/api/Api.h"
#include "backend/rest/StringUtils.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "shell/app/App.h"

namespace Scripts::Referrals {

// Changing this key makes the next start count as the first one, so nothing would be asked that
// time.
constexpr auto kLastStartKey = "ReferralProfitAllocationsDateTime";

void ReferralsStartPopup::Start() {
  Preferences& preferences = Preferences::Instance();
  if (preferences.HasKey(kLastStartKey)) {
    // Read before the line at the end overwrites it, as the request needs the previous start and
    // not this one.
    const QString lastStart = preferences.GetString(kLastStartKey);
    qInfo().noquote() << "ReferralProfitAllocationsDateTime: " + lastStart;
    Send(
        Api::Instance().ReferralProfitAllocations(lastStart), this,
        [this](const Model::ReferralProfitAllocation& allocation) { Open(allocation); },
        [](const Failure& failure) {
          // A 404 stays silent, while other failures are shown to the user.
          if (failure.StatusCode() != 404) Api::ErrorPopup(failure);
        });
  }
  preferences.Set(kLastStartKey, ToUtc(Clock::Instance().Now()).toString("yyyy-MM-dd'T'HH:mm:ss"));
}

void ReferralsStartPopup::Open(const Model::ReferralProfitAllocation& allocation) {
  QStringList usernames;
  for (const auto& referral : allocation.Referrals) usernames += referral.Username;
  ProfitText = App::ToEngineeringNotation(static_cast<double>(allocation.Amount), true);
  ProfitUsersText = StringUtils::Join(", ", usernames);
  Show();
}

}  // namespace Scripts::Referrals
