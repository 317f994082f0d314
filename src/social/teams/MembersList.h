#pragma once

#include "backend/model/Social.h"
#include "shell/ui/PagedList.h"

namespace Scripts::Teams {

// The members with their points and award limits. A limit in its last hour counts down.
class MembersList : public PagedList<Model::TeamMember> {
 public:
  MembersList();

  void Clear() override;
  void AwardLimitReachInfo_OnClick(int index) const;

 private:
  QVariantMap Present(const Model::TeamMember& member, int index);

  Subscription _nextSecond;
  bool _isCounting = false;
};

}  // namespace Scripts::Teams
