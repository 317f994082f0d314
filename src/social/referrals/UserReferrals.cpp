/*
 * Shows the user's referral limit and the profit from referrals, for the last week or for all
 * time. Choosing a tab first asks for the sum, and only when that arrives does the list load its
 * pages. The list's fetcher reads the active tab at each call, so the tab has to be set before the
 * list starts.
 */
#include "social/referrals/UserReferrals.h"

#include <cmath>

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/media/SoundManager.h"

namespace Scripts::Referrals {

namespace {

constexpr int kPageSize = 20;
constexpr auto kWeek = "P7D";

// Splits the profit into whole units and progress towards the next one. A profit of 12.35 gives 12
// as the profit, about 0.35 as the progress and "35%" as its text. A record without a user gets
// "-" as its name.
QVariantMap PresentProfit(const Model::ReferralProfit& record, int index) {
  const Model::User user = record.User.value_or(Model::User());
  const double fraction = record.Profit - std::trunc(record.Profit);
  return {{"place", QString::number(index + 1) + '.'},
          {"username", user.Username.isEmpty() ? "-" : user.Username},
          {"avatarUrl", user.AvatarUrl},
          {"profit", App::ToEngineeringNotation(std::floor(record.Profit), true)},
          {"progress", fraction},
          {"progressText", QString::number(std::lround(fraction * 100)) + '%'}};
}

}  // namespace

UserReferrals::UserReferrals(ShareSheet& sheet)
    : Screen("Referrals/UserReferralsView", Look::Embedded),
      List(
          [this](int page) {
            Api& api = Api::Instance();
            return IsAllTime() ? api.GetReferralProfit(page, kPageSize)
                               : api.GetReferralProfitPeriod(page, kPageSize, kWeek);
          },
          PresentProfit),
      _share(sheet) {
  WhileOpen(UserDataManager::Instance(), &UserDataManager::OnUpdate, &UserReferrals::RenderLimit);
}

void UserReferrals::OnShown() {
  SetActiveTab(WEEK);
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::BG_Home);
  AnalyticsManager::Event("prijatelji_tab");
  RenderLimit();
}

// With 3 referrals of 10 the text is "3/10", the progress 0.3, and sharing is possible. With a
// limit of 0 the progress is 1, which avoids a division by zero, and sharing is off.
void UserReferrals::RenderLimit() {
  const Model::User me = UserDataManager::Instance().Me().value_or(Model::User());
  LimitText = QString("%1/%2").arg(me.ReferralCount).arg(me.ReferralLimit);
  LimitProgress = me.ReferralLimit > 0 ? static_cast<double>(me.ReferralCount) / me.ReferralLimit : 1;
  CanShare = me.ReferralCount < me.ReferralLimit;
  HasReferrals = me.ReferralCount > 0;
}

void UserReferrals::SetActiveTab(int tab) {
  // Any value other than ALL falls back to WEEK.
  ActiveTab = tab == ALL ? ALL : WEEK;
  // The field is empty before the first call, so the first tab always differs from it and gets
  // loaded.
  if (std::exchange(_currentTab, ActiveTab.value()) == ActiveTab.value()) return;
  List.Clear();
  // Set by hand, as the list itself does not start until the sum has arrived. For the same reason
  // the failure handler has to take it back.
  List.IsLoading = true;
  ProfitText = "-";
  const auto sum = Api::Instance().ReferralProfitSum(IsAllTime() ? QString() : kWeek);
  _sumRequest = sum.Subscribe([this](qint64 amount) { RenderProfit(amount); },
                              [this](const Failure& failure) {
                                List.IsLoading = false;
                                Api::ErrorPopup(failure);
                              });
}

void UserReferrals::RenderProfit(qint64 sum) {
  ProfitText = App::ToEngineeringNotation(static_cast<double>(sum), true);
  List.Init();
  AnalyticsManager::Event(IsAllTime() ? "prijatelji_zarada_ukupno" : "prijatelji_zarada_7_dana");
}

}  // namespace Scripts::Referrals
