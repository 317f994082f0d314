#pragma once

#include "backend/model/Challenge.h"
#include "shell/ui/PagedList.h"
#include "shell/ui/Screen.h"

namespace Scripts::SuperChallenges {

// What the user won, above everyone's times and awards.
class Results : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(bool, Winner)
  VIEW_STATE(QString, WinAward)
  VIEW_STATE(QString, WinTime)
  VIEW_PART(RowModel, List)

 public:
  Results();

  // Shows nothing until the first page has come.
  void Open(const Model::SuperChallenge& challenge);
  void Close() override;

  PagedList<Model::SuperChallengeParticipant> List;

 private:
  using Participants = std::vector<Model::SuperChallengeParticipant>;

  Observable<Participants> Fetch(int page) const;
  void OnFirstPage(const Participants& participants);
  // Only the first page decides whether the user won.
  void ShowOwnAward(const Participants& firstPage);
  QVariantMap Present(const Model::SuperChallengeParticipant& participant) const;

  Model::SuperChallenge _superChallenge;
  Subscription _request;
  Subscription _awake;
};

}  // namespace Scripts::SuperChallenges
