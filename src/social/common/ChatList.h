#pragma once

#include "shell/ui/Rows.h"

namespace Scripts::Social {

struct ChatMessage {
  qint64 Id = 0;
  bool IsMine = false;
  // Written above the messages of others.
  QString From;
  QString AvatarUrl;
  // Our markup: what a user wrote goes through RichText::Escape.
  QString Text;
};

// The messages of a chat, oldest first and each once. A screen shows it with VIEW_PART(RowModel, List) and
// `ChatView { rows: page.List }`, sets IsLoading while it fetches, and hands the answer to Merge or Mirror.
class ChatList : public Rows<ChatMessage> {
 public:
  ChatList();

  // Appends the messages that are not held yet, and ends the loading.
  void Merge(const std::vector<ChatMessage>& newestFirst);
  // The same for a whole thread: also drops the messages that it no longer has.
  void Mirror(const std::vector<ChatMessage>& newestFirst);
  // False for a message that is held already.
  bool Add(const ChatMessage& message);
};

}  // namespace Scripts::Social
