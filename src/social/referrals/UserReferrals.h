#pragma once

#include "backend/model/Social.h"
#include "platform/Service.h"
#include "shell/ui/PagedList.h"
#include "shell/ui/Screen.h"
#include "social/referrals/Share.h"

namespace Scripts::Referrals {

// How many friends the user has brought, and what they have earned for the user.
class UserReferrals : public Screen, public Service<UserReferrals> {
  Q_OBJECT
  QML_SCREEN

 public:
  enum LoadType { WEEK, ALL };
  Q_ENUM(LoadType)

  VIEW_STATE(int, ActiveTab)
  VIEW_STATE(QString, ProfitText)
  VIEW_STATE(QString, LimitText)
  VIEW_STATE(double, LimitProgress)
  VIEW_STATE(bool, CanShare)
  VIEW_STATE(bool, HasReferrals)
  VIEW_PART(RowModel, List)

 public:
  explicit UserReferrals(ShareSheet& sheet);

  // Showing the screen selects the week, so another tab is chosen after that. The tab loaded last is not loaded again.
  Q_INVOKABLE void SetActiveTab(int tab);
  Q_INVOKABLE void Share_OnClick() const { _share.Referral(); }

  PagedList<Model::ReferralProfit> List;

 private:
  void OnShown() override;
  void RenderLimit();
  void RenderProfit(qint64 sum);
  bool IsAllTime() const { return ActiveTab.value() == ALL; }

  Share _share;
  std::optional<int> _currentTab;
  Subscription _sumRequest;
};

}  // namespace Scripts::Referrals
