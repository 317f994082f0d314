/*
 * Shows the support thread and sends the user's messages to it. Each showing clears the input and
 * the list and loads the thread. A sent message is not added locally but appears when the thread
 * is loaded again, and Render then works out whose turn it is.
 */
#include "social/profile/SupportPopup.h"

#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"
#include "shell/text/RichText.h"

namespace Scripts::Profile {

void SupportPopup::OnShown() {
  MessageInput = QString();
  List.Clear();
  LoadData();
}

void SupportPopup::SendMessage_OnClick() {
  const QString text = MessageInput.value().trimmed();
  if (text.isEmpty()) return;
  _sending.Send(Api::Instance().SupportMessagesCreate(text), [this] {
    // Cleared only after success, so a message that failed to go out stays in the input.
    MessageInput = QString();
    LoadData();
  });
}

void SupportPopup::LoadData() {
  NextToWrite = Turn::Unknown;
  List.IsLoading = true;
  List.NoItems = false;
  _threadRequest = Api::Instance().SupportMessages().Subscribe(
      [this](const std::vector<Model::SupportMessage>& thread) { Render(thread); },
      [this](const Failure&) { List.IsLoading = false; });
}

void SupportPopup::Render(const std::vector<Model::SupportMessage>& newestFirst) {
  const auto& me = UserDataManager::Instance().Me();
  std::vector<Social::ChatMessage> messages;
  messages.reserve(newestFirst.size());
  for (const auto& message : newestFirst) {
    // The user's text is escaped so that markup in it shows as typed, while official answers keep
    // theirs.
    messages.push_back({.Id = message.Id,
                        .IsMine = !message.OfficialResponse,
                        .From = App::T("support_popup_msg_from"),
                        .AvatarUrl = me && !message.OfficialResponse ? me->AvatarUrl : QString(),
                        .Text = message.OfficialResponse ? message.Text : RichText::Escape(message.Text)});
  }
  // The newest message decides: after an official answer, or in an empty thread, it is the user's
  // turn.
  NextToWrite = newestFirst.empty() || newestFirst.front().OfficialResponse ? Turn::Mine : Turn::Support;
  List.Mirror(messages);
}

}  // namespace Scripts::Profile
