#pragma once

#include <QObject>
#include <optional>

#include "backend/api/IShell.h"
#include "backend/model/AdQuiz.h"
#include "backend/model/Challenge.h"
#include "backend/model/Commerce.h"
#include "backend/model/Quiz.h"
#include "backend/model/Social.h"
#include "platform/Config.h"
#include "platform/LogThrottle.h"
#include "platform/Service.h"
#include "platform/SocketClient.h"

// The real-time channel: turns the server's events into typed signals and keeps the wanted rooms joined.
class ApiSocketIO : public QObject, public Service<ApiSocketIO> {
  Q_OBJECT

 public:
  ApiSocketIO(const Config& config, SocketClient& client, IShell& shell);

  void Connect();
  void Disconnect();
  bool IsConnected() const { return _isConnected; }

  // A request is carried out at the clock's next pass, if someone is signed in, and the latest of each kind again on
  // every connect. A join does not leave the room of its kind, and a leave does nothing while none is joined or while
  // one is on its way.
  void JoinQuizRoom(const Scripts::Model::TriviaQuiz& quiz);
  void LeaveQuizRoom();
  void JoinSuperChRoom(const Scripts::Model::SuperChallenge& challenge);
  void LeaveSuperChRoom();
  void JoinTeamChatRoom(const Scripts::Model::Team& team);
  void LeaveTeamChatRoom();
  // For logging out: leaves at once and forgets every request, so that the next user inherits no room.
  void LeaveAllRooms();

  // The room wanted and the room joined; 0 or empty for none.
  qint64 QuizRoomToken() const { return _quiz.Wanted.toLongLong(); }
  qint64 CurrentQuizRoomToken() const { return _quiz.Current.toLongLong(); }
  qint64 SuperChRoomToken() const { return _superChallenge.Wanted.toLongLong(); }
  qint64 CurrentSuperChRoomToken() const { return _superChallenge.Current.toLongLong(); }
  QString TeamChatRoomToken() const { return _teamChat.Wanted; }
  QString CurrentTeamChatRoomToken() const { return _teamChat.Current; }

 signals:
  void OnJoin(bool success, const QString& room);
  void OnConnected();
  void OnDisconnected();
  void OnQuizUpdate(const Scripts::Model::TriviaQuiz& quiz);
  void OnQuizStart(const Scripts::Model::TriviaQuiz& quiz);
  void OnQuizQuestion(const Scripts::Model::TriviaQuizQuestionSelection& selection);
  void OnQuizAnswer(const Scripts::Model::TriviaQuizQuestionAnswer& answer);
  void OnQuizEnd(const Scripts::Model::TriviaQuiz& quiz);
  void OnQuizInterlude(const Scripts::Model::TriviaQuizInterlude& interlude);
  void OnQuizQuestionIntro(const Scripts::Model::TriviaQuizQuestionIntro& intro);
  void OnQuizQuestionOutro(const Scripts::Model::TriviaQuizQuestionOutro& outro);
  void OnQuizAnswerSelectionStats(const Scripts::Model::AnswerStats& stats);
  void OnGiveawayStart(const Scripts::Model::Giveaway& giveaway);
  void OnVoucherUpdate();
  void OnSuperChallengeUpdate(const Scripts::Model::SuperChallenge& challenge);
  void OnSuperChallengeStart(const Scripts::Model::SuperChallenge& challenge);
  void OnSuperChallengeEnd(const Scripts::Model::SuperChallenge& challenge);
  void OnSuperChallengeInterlude(const Scripts::Model::SuperChallengeInterlude& interlude);
  void OnSuperChallengeQuestion(const Scripts::Model::TriviaQuizQuestion& question);
  void OnTeamMessage(const Scripts::Model::TeamMessage& message);
  void OnAuctionUpdate(const Scripts::Model::Auction& auction);
  void OnAuctionBidOutcome(const Scripts::Model::AuctionBidOutcome& outcome);

 private:
  struct Result;
  enum class Request { Join, Leave };

  struct Room {
    QString LoggedName;
    QString Prefix;
    // The token that stands for no room.
    QString None;
    QString Wanted = None;
    QString Current = None;
    std::optional<Request> Latest;
  };

  void HandleConnect();
  void HandleDisconnect();
  void HandleEvent(const QString& event, const QByteArray& json);
  template <class Record>
  void Raise(void (ApiSocketIO::*signal)(const Record&), const QByteArray& json);
  void RaiseJoin(const Result& result);

  void Join(Room& room, const QString& token);
  void Leave(Room& room);
  void Schedule(Room& room);
  void CarryOut(Room& room, Request request);
  void Send(Request request, const QString& room);

  const Config& _config;
  SocketClient& _client;
  IShell& _shell;
  bool _isConnected = false;
  // The last clear address warned of, so that it is told once.
  QUrl _warned;
  // A server that sends such events without end would fill the log.
  LogThrottle _undecodable;
  Room _quiz{"QuizRoom", "trivia-quiz:", "0"};
  Room _superChallenge{"SuperChRoom", "super-challenge:", "0"};
  Room _teamChat{"TeamChatRoom", "team-chat:", ""};
  // The requested rooms that this connection is in.
  QStringList _joined;
  // Scheduled requests lapse when this is replaced.
  std::unique_ptr<QObject> _requestOwner = std::make_unique<QObject>();
};
