// The half of ApiSocketIO that decodes what the server sends.
#include "backend/model/Json.h"
#include "backend/realtime/ApiSocketIO.h"
#include "backend/rest/Redact.h"

using namespace Scripts::Model;

// The payload of the "joined" event. It needs the detour through RaiseJoin because OnJoin takes
// two separate values, while Raise calls a member that takes a single record.
struct ApiSocketIO::Result {
  WIRE(bool, Success, "success")
  WIRE(QString, Room, "room")
};

// Record is deduced from the parameter of the member passed in, so an entry of the event table
// names only its signal and the right decoder follows from that.
template <class Record>
void ApiSocketIO::Raise(void (ApiSocketIO::*signal)(const Record&), const QByteArray& json) {
  Record record;
  try {
    record = FromJson<Record>(json);
  } catch (const ConversionException& failure) {
    // The callback holds the exception by reference, so it may run only while this catch block is
    // active and must not be stored for later.
    _undecodable.Count([&failure](int count) {
      if (count == 1) {
        qWarning() << "Socket: dropped an event that does not decode:" << failure.what();
      } else {
        qWarning() << "Socket: dropped" << count
                   << "events that do not decode since the last such line, the last:" << failure.what();
      }
    });
    // The signal is raised outside the try block, so a ConversionException thrown by a slot is not
    // counted here as an undecodable event.
    return;
  }
  (this->*signal)(record);
}

void ApiSocketIO::RaiseJoin(const Result& result) { emit OnJoin(result.Success, result.Room); }

void ApiSocketIO::HandleEvent(const QString& event, const QByteArray& json) {
  using Handler = std::function<void(ApiSocketIO&, const QByteArray&)>;
  struct Entry {
    QString LoggedName;
    Handler Handle;
  };
  // Erases the differing signal types to one Handler. It captures no object, because the table
  // below is static and shared by all instances; the receiver comes in as self with each call.
  const auto raise = [](auto signal) -> Handler {
    return [signal](ApiSocketIO& self, const QByteArray& text) { self.Raise(signal, text); };
  };
  using Self = ApiSocketIO;
  // Built on the first event and then reused. Names match exactly, case included. The logged name
  // may be shorter than the event's: TRIVIA_QUIZ_START is logged as "OnQUIZ_START!".
  // VOUCHER_UPDATE ignores its payload, so it is raised even when the body is not valid JSON.
  static const std::map<QString, Entry> kEvents{
      {"joined", {"Joined", raise(&Self::RaiseJoin)}},
      {"TRIVIA_QUIZ_UPDATE", {"QUIZ_UPDATE", raise(&Self::OnQuizUpdate)}},
      {"TRIVIA_QUIZ_START", {"QUIZ_START", raise(&Self::OnQuizStart)}},
      {"TRIVIA_QUIZ_NEW_QUESTION", {"QUIZ_QUSETION", raise(&Self::OnQuizQuestion)}},
      {"TRIVIA_QUIZ_CORRECT_ANSWER", {"QUIZ_ANSWER", raise(&Self::OnQuizAnswer)}},
      {"TRIVIA_QUIZ_END", {"QUIZ_END", raise(&Self::OnQuizEnd)}},
      {"TRIVIA_QUIZ_INTERLUDE", {"QUIZ_INTERLUDE", raise(&Self::OnQuizInterlude)}},
      {"TRIVIA_QUIZ_QUESTION_INTRO", {"QUIZ_QUESTION_INTRO", raise(&Self::OnQuizQuestionIntro)}},
      {"TRIVIA_QUIZ_QUESTION_OUTRO", {"QUIZ_QUESTION_OUTRO", raise(&Self::OnQuizQuestionOutro)}},
      {"TRIVIA_QUIZ_ANSWER_SELECTION_STATS", {"QUIZ_ANSWER_SELECTION_STATS", raise(&Self::OnQuizAnswerSelectionStats)}},
      {"GIVEAWAY_START", {"GIVEAWAY_START", raise(&Self::OnGiveawayStart)}},
      {"VOUCHER_UPDATE", {"VOUCHER_UPDATE", [](Self& self, const QByteArray&) { emit self.OnVoucherUpdate(); }}},
      {"SUPER_CHALLENGE_START", {"SUPER_CHALLENGE_START", raise(&Self::OnSuperChallengeStart)}},
      {"SUPER_CHALLENGE_END", {"SUPER_CHALLENGE_END", raise(&Self::OnSuperChallengeEnd)}},
      {"SUPER_CHALLENGE_UPDATE", {"SUPER_CHALLENGE_UPDATE", raise(&Self::OnSuperChallengeUpdate)}},
      {"SUPER_CHALLENGE_INTERLUDE", {"SUPER_CHALLENGE_INTERLUDE", raise(&Self::OnSuperChallengeInterlude)}},
      {"SUPER_CHALLENGE_QUESTION", {"SUPER_CHALLENGE_QUESTION", raise(&Self::OnSuperChallengeQuestion)}},
      {"TEAM_MESSAGE", {"TEAM_MESSAGE", raise(&Self::OnTeamMessage)}},
      {"AUCTION_UPDATE", {"AUCTION_UPDATE", raise(&Self::OnAuctionUpdate)}},
      {"AUCTION_BID_OUTCOME", {"AUCTION_BID_OUTCOME", raise(&Self::OnAuctionBidOutcome)}},
  };

  const auto known = kEvents.find(event);
  // An event without an entry is ignored and leaves no line in the log.
  if (known == kEvents.end()) return;
  // Logged before decoding, so the masked payload of an event that Raise then drops can still be
  // read here.
  if (!_config.IsProduction()) qInfo().noquote() << "Socket: On" + known->second.LoggedName + "! " + Redact::Json(json);
  known->second.Handle(*this, json);
}
