/*
 * Keeps a chat in order while fetched answers and single messages arrive, using the Id to tell
 * what is held already. A held message is skipped, not updated.
 */
#include "social/common/ChatList.h"

namespace Scripts::Social {
namespace {

bool Holds(const std::vector<ChatMessage>& messages, const ChatMessage& message) {
  return std::ranges::find(messages, message.Id, &ChatMessage::Id) != messages.end();
}

QVariantMap PresentMessage(const ChatMessage& message, int) {
  return {{"name", QString("msg-%1").arg(message.Id)},
          {"mine", message.IsMine},
          {"from", message.From},
          {"avatarUrl", message.AvatarUrl},
          {"text", message.Text}};
}

}  // namespace

ChatList::ChatList() : Rows(PresentMessage) {}

void ChatList::Merge(const std::vector<ChatMessage>& newestFirst) {
  // Reversed, as the rows run oldest first: with 3 held, an answer of 5, 4, 3 appends 4 and then
  // 5.
  std::for_each(newestFirst.rbegin(), newestFirst.rend(), [this](const ChatMessage& message) { Add(message); });
  // An empty answer appends nothing, so both flags are set here.
  NoItems = Records().empty();
  IsLoading = false;
}

void ChatList::Mirror(const std::vector<ChatMessage>& newestFirst) {
  RemoveIf([&](const ChatMessage& message) { return !Holds(newestFirst, message); });
  Merge(newestFirst);
}

bool ChatList::Add(const ChatMessage& message) {
  if (Holds(Records(), message)) return false;
  Append({message});
  return true;
}

}  // namespace Scripts::Social
