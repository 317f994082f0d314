/*
 * Keeps the rooms that the app wants joined on a socket that may drop and return. A public join or
 * leave records its request in a Room, Schedule posts it to the clock, and CarryOut sends it and
 * updates Current and _joined. Each Room remembers its latest request, so HandleConnect can repeat
 * it on a new connection. LeaveAllRooms bypasses that path and resets everything for the next
 * user.
 */
#include "backend/realtime/ApiSocketIO.h"

#include "backend/rest/Redact.h"
#include "backend/signin/UserDataManager.h"
#include "platform/Clock.h"

// Keeps references to all three arguments, so they must outlive this object.
ApiSocketIO::ApiSocketIO(const Config& config, SocketClient& client, IShell& shell)
    : _config(config), _client(client), _shell(shell) {
  connect(&client, &SocketClient::Connected, this, &ApiSocketIO::HandleConnect);
  connect(&client, &SocketClient::Disconnected, this, &ApiSocketIO::HandleDisconnect);
  connect(&client, &SocketClient::Received, this, &ApiSocketIO::HandleEvent);
  connect(&client, &SocketClient::Failed, this, [this](const QString& reason) {
    qWarning().noquote() << "Socket:" << reason;
    _shell.OpenConnectionError();
  });
}

void ApiSocketIO::Connect() {
  const QString configured = _shell.SocketUrl();
  // Only a null text falls back to the configured address; an empty one that is not null is used
  // as it is.
  const QUrl endpoint(configured.isNull() ? _config.DefaultSocketUrl : configured);
  // No credential goes over the channel, but the rooms, a team's chat token among them, and the broadcasts do. The
  // service may name a clear channel all the same, and refusing it would leave the live games dead.
  const bool isClear = endpoint.scheme() == "http" || endpoint.scheme() == "ws";
  // The exchange comes last so that _warned changes only when a warning is due. The same address
  // is then told once, and a different one is told again.
  if (isClear && QUrl(_config.ApiUrl).scheme() == "https" && std::exchange(_warned, endpoint) != endpoint) {
    qWarning().noquote() << "Socket: the channel's address is in the clear beside a secure service:"
                         << Redact::Uri(endpoint);
  }
  _client.Open(endpoint);
}

void ApiSocketIO::Disconnect() { _client.Close(); }

void ApiSocketIO::HandleConnect() {
  qInfo("Socket: OnConnect!");
  _isConnected = true;
  // _isConnected must already be true, or Schedule would return without posting.
  for (Room* room : {&_quiz, &_superChallenge, &_teamChat}) Schedule(*room);
  // These two rooms need no signed-in user and are not entered in _joined, so LeaveAllRooms does
  // not leave them.
  Send(Request::Join, "common");
  Send(Request::Join, "auctions");
  emit OnConnected();
}

void ApiSocketIO::HandleDisconnect() {
  qInfo("Socket: OnDisconnect!");
  _shell.CloseConnectionError();
  _isConnected = false;
  // Membership ends with the connection, so there is nothing left to leave. Wanted and Latest stay
  // for the next connect.
  _joined.clear();
  emit OnDisconnected();
}

void ApiSocketIO::JoinQuizRoom(const Scripts::Model::TriviaQuiz& quiz) { Join(_quiz, QString::number(quiz.Id)); }

void ApiSocketIO::LeaveQuizRoom() { Leave(_quiz); }

void ApiSocketIO::JoinSuperChRoom(const Scripts::Model::SuperChallenge& challenge) {
  Join(_superChallenge, QString::number(challenge.Id));
}

void ApiSocketIO::LeaveSuperChRoom() { Leave(_superChallenge); }

// The token goes into the room's name but not into the log, where Join writes only LoggedName.
void ApiSocketIO::JoinTeamChatRoom(const Scripts::Model::Team& team) { Join(_teamChat, team.Token); }

void ApiSocketIO::LeaveTeamChatRoom() { Leave(_teamChat); }

void ApiSocketIO::LeaveAllRooms() {
  qInfo("Socket: LeaveAllRooms");
  // Comes first, so that a join still waiting for the clock cannot put the next user into the old
  // room.
  _requestOwner = std::make_unique<QObject>();
  // Sent directly, because a scheduled leave would wait for the next pass and be dropped if nobody
  // is signed in by then.
  for (const QString& name : std::exchange(_joined, {})) Send(Request::Leave, name);
  for (Room* room : {&_quiz, &_superChallenge, &_teamChat}) {
    room->Wanted = room->Current = room->None;
    room->Latest.reset();
  }
}

void ApiSocketIO::Join(Room& room, const QString& token) {
  qInfo().noquote() << "Socket: Join" + room.LoggedName;
  room.Wanted = token;
  room.Latest = Request::Join;
  Schedule(room);
}

void ApiSocketIO::Leave(Room& room) {
  if (room.Current == room.None || room.Latest == Request::Leave) return;
  qInfo().noquote() << "Socket: Leave" + room.LoggedName;
  room.Latest = Request::Leave;
  Schedule(room);
}

void ApiSocketIO::Schedule(Room& room) {
  // While offline the request just stays in Latest, and HandleConnect schedules it.
  if (!_isConnected || !room.Latest) return;
  // The kind of request is copied now, but the token is read when it runs. Joining 7 and then 8
  // before the next pass sends the join for 8 twice and none for 7.
  Clock::Instance().Post(_requestOwner.get(), [this, &room, request = *room.Latest] { CarryOut(room, request); });
}

void ApiSocketIO::CarryOut(Room& room, Request request) {
  // Checked when the request runs, so signing out in between drops it.
  if (!UserDataManager::Instance().Me()) return;
  const bool isJoin = request == Request::Join;
  // A leave takes its name from Current, so this must come before Current is reset below.
  const QString name = room.Prefix + (isJoin ? room.Wanted : room.Current);
  Send(request, name);
  // Joining 8 while in 7 moves Current to 8 but keeps both names in _joined. A later Leave covers
  // 8 alone, and LeaveAllRooms covers both.
  room.Current = isJoin ? room.Wanted : room.None;
  // Removing first keeps a name from being listed twice when a join is repeated.
  _joined.removeAll(name);
  if (isJoin) _joined.append(name);
}

void ApiSocketIO::Send(Request request, const QString& room) {
  _client.Emit(request == Request::Join ? "join" : "leave", {{"room", room}});
}
