#pragma once

#include "backend/model/Challenge.h"
#include "games/challenge/History.h"
#include "platform/Service.h"
#include "shell/home/Budget.h"
#include "shell/ui/InfoPage.h"

namespace Scripts::Challenges {

// The kinds of 1-on-1 challenge on offer, one to a card, and the hive that pays for them.
class ChallengePage : public Screen, public Service<ChallengePage> {
  Q_OBJECT
  QML_SCREEN
  VIEW_PART(RowModel, ChallengeTypes)
  VIEW_PART(Scripts::Homes::Budget, BudgetHive)

 public:
  ChallengePage();

  void Open();
  // With force, an open page is refreshed in place.
  void Open(bool force);
  void GetBudget();

  Q_INVOKABLE void Apply_OnClick(int index);
  Q_INVOKABLE void History_OnClick() { History.Open(); }
  Q_INVOKABLE void Info_OnClick() { _rules.Open(); }

  Rows<Model::ChallengeTypeParticipation> ChallengeTypes;
  Homes::Budget BudgetHive;
  Challenges::History History;

 signals:
  void scrollToTop();

 private:
  void OnHidden() override;
  void SetChallengeTypes(const std::vector<Model::ChallengeTypeParticipation>& types);

  InfoPage _rules{"challenges_info", "challenge"};
  Subscription _request;
};

}  // namespace Scripts::Challenges
