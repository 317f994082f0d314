/*
 * Runs the team chat from three sources: the latest history, messages from the socket room, and
 * the answers to the user's own messages. Open prepares the list for the current team and joins
 * its room, and OnShown asks for the history. Changes to the user's data close the popup if the
 * team is another one, and leave a room that is no longer the user's.
 */
#include "social/teams/MessagesPopup.h"

#include "backend/realtime/ApiSocketIO.h"
#include "backend/signin/UserDataManager.h"
#include "platform/Clock.h"
#include "shell/media/SoundManager.h"
#include "social/teams/MyTeam.h"

namespace Scripts::Teams {

namespace {

constexpr int kNewestMessages = 50;
constexpr Duration kPhrasesLifetime = 10min;

Social::ChatMessage ToChatMessage(const Model::TeamMessage& message) {
  const Model::User sender = message.User.value_or(Model::User());
  return {.Id = message.Id,
          .IsMine = IsMe(message.User),
          .From = sender.Username,
          .AvatarUrl = sender.AvatarUrl,
          .Text = message.Text};
}

QVariantMap PresentPhrase(const Model::TeamPredefinedMessage& phrase, int) { return {{"text", phrase.Text}}; }

}  // namespace

MessagesPopup::MessagesPopup() : Screen("Teams/MessagesPopupView", Look::Page), Predefined(PresentPhrase) {
  WhileOpen(ApiSocketIO::Instance(), &ApiSocketIO::OnTeamMessage, &MessagesPopup::OnRoomMessage);
  WhileOpen(UserDataManager::Instance(), &UserDataManager::OnUpdate, &MessagesPopup::CloseIfTeamChanged);
  // A plain connection, unlike the two above, because a former team's room has to be left even
  // while the popup is closed.
  connect(&UserDataManager::Instance(), &UserDataManager::OnUpdate, this, &MessagesPopup::LeaveFormerTeamRoom);
}

void MessagesPopup::Open() {
  LoadPredefinedMessages();
  const auto* team = MyTeam();
  if (team == nullptr) return;
  // Messages are kept between openings for the same team, and dropped when the team is another
  // one.
  if (std::exchange(_teamId, team->Id) != team->Id) List.Clear();
  TeamName = team->Name;
  ShowsPredefined = false;
  Show();

  ApiSocketIO& socket = ApiSocketIO::Instance();
  // The room is still joined from an earlier opening, so leaving and joining again is not needed.
  if (socket.CurrentTeamChatRoomToken() == team->Token) return;
  socket.LeaveTeamChatRoom();
  socket.JoinTeamChatRoom(*team);
}

void MessagesPopup::OnShown() {
  List.IsLoading = true;
  _history = Api::Instance()
                 .TeamsMessages("", kNewestMessages)
                 .Subscribe(
                     [this](const std::vector<Model::TeamMessage>& answer) {
                       std::vector<Social::ChatMessage> messages;
                       std::ranges::transform(answer, std::back_inserter(messages), ToChatMessage);
                       // Merged and not simply set, as the list may hold messages from an earlier
                       // opening or ones that came from the room while the history was loading.
                       List.Merge(messages);
                     },
                     [this](const Failure&) { List.IsLoading = false; });
}

void MessagesPopup::LoadPredefinedMessages() {
  // Phrases loaded at 12:00 are reused at 12:09 and asked for again from 12:10. The time starts at
  // kEarliest, so the first call loads them.
  if (_predefinedLoadedTime + kPhrasesLifetime > Clock::Instance().Now()) return;
  Send(Api::Instance().TeamsPredefinedMessages(), this,
       [this](const std::vector<Model::TeamPredefinedMessage>& phrases) {
         // Set on success only, so after a failure the next Open tries again.
         _predefinedLoadedTime = Clock::Instance().Now();
         Predefined.Set(phrases);
       });
}

void MessagesPopup::SendMessage(int phraseIndex) {
  const auto* phrase = Predefined.At(phraseIndex);
  if (phrase == nullptr) return;
  ShowsPredefined = false;
  // The answer goes straight to OnTeamMessage without the room check, as it replies to the user's
  // own call and does not come from a room.
  _call.Send(Api::Instance().TeamsCreateMessages(phrase->Id),
             [this](const Model::TeamMessage& message) { OnTeamMessage(message); });
}

// The user's own message comes twice: as the answer and from the room.
void MessagesPopup::OnTeamMessage(const Model::TeamMessage& message) {
  // The sound depends on what Add returns, so a message that the list does not add again stays
  // silent.
  if (List.Add(ToChatMessage(message))) SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Message);
}

bool MessagesPopup::HoldsOwnRoom() {
  const auto* team = MyTeam();
  return team != nullptr && ApiSocketIO::Instance().CurrentTeamChatRoomToken() == team->Token;
}

// A room's message names no team, so until this team's room is joined it may be a former team's.
void MessagesPopup::OnRoomMessage(const Model::TeamMessage& message) {
  if (HoldsOwnRoom()) OnTeamMessage(message);
}

void MessagesPopup::LeaveFormerTeamRoom() {
  // Also true for a user without a team, so losing the team leaves the room as well.
  if (!HoldsOwnRoom()) ApiSocketIO::Instance().LeaveTeamChatRoom();
}

void MessagesPopup::CloseIfTeamChanged() {
  const auto* team = MyTeam();
  // An update that keeps the same team, such as a change of other user data, leaves the chat open.
  if (team == nullptr || team->Id != _teamId) Close();
}

}  // namespace Scripts::Teams
