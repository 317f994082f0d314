#pragma once

#include "shell/ui/Screen.h"
#include "social/common/BusyCall.h"
#include "social/common/ChatList.h"

namespace Scripts::Profile {

// The thread between the user and the support staff, who write in turns.
class SupportPopup : public Screen {
  Q_OBJECT
  QML_SCREEN

 public:
  // Unknown while the thread loads, and after it has failed to.
  enum class Turn { Unknown, Mine, Support };
  Q_ENUM(Turn)

  VIEW_STATE(Turn, NextToWrite)
  VIEW_INPUT(QString, MessageInput)
  VIEW_PART(RowModel, List)

 public:
  SupportPopup() : Screen("Profile/SupportPopupView", Look::Page) {}

  void Open() { Show(); }

  Q_INVOKABLE void SendMessage_OnClick();

  Social::ChatList List;

 private:
  void OnShown() override;
  void OnHidden() override { _threadRequest.Dispose(); }
  void LoadData();
  void Render(const std::vector<Model::SupportMessage>& newestFirst);

  Subscription _threadRequest;
  Social::BusyCall _sending;
};

}  // namespace Scripts::Profile
