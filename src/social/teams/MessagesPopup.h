#pragma once

#include "platform/Service.h"
#include "shell/ui/Screen.h"
#include "social/common/BusyCall.h"
#include "social/common/ChatList.h"

namespace Scripts::Teams {

// The team's chat, in which members send the server's phrases.
class MessagesPopup : public Screen, public Service<MessagesPopup> {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, TeamName)
  VIEW_STATE(bool, ShowsPredefined)
  VIEW_PART(RowModel, List)
  VIEW_PART(RowModel, Predefined)

 public:
  MessagesPopup();

  // Shows nothing to a user without a team.
  void Open();
  Q_INVOKABLE void ShowPredefined_OnClick() { ShowsPredefined = true; }
  Q_INVOKABLE void HidePredefined_OnClick() { ShowsPredefined = false; }
  Q_INVOKABLE void SendMessage(int phraseIndex);

  Social::ChatList List;
  Rows<Model::TeamPredefinedMessage> Predefined;

 private:
  void OnShown() override;
  void LoadPredefinedMessages();
  void OnTeamMessage(const Model::TeamMessage& message);
  // The channel holds the room of the user's team.
  static bool HoldsOwnRoom();
  void OnRoomMessage(const Model::TeamMessage& message);
  void LeaveFormerTeamRoom();
  void CloseIfTeamChanged();

  // Whose messages the list holds.
  qint64 _teamId = 0;
  Instant _predefinedLoadedTime = kEarliest;
  Subscription _history;
  Social::BusyCall _call;
};

}  // namespace Scripts::Teams
