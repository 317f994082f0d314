/*
 * Keeps the quiz, the super challenge, the giveaway and the budget current from API answers and,
 * for the first three, socket broadcasts. Both sources end in the same setters, which store the
 * record, renew its timer and socket room where it has them, and then emit the signal that pages
 * draw from. Live events go on to the screens given to Feed only while the user takes part.
 */
#include "shell/home/LiveState.h"

#include "backend/api/Api.h"
#include "backend/realtime/ApiSocketIO.h"
#include "platform/Clock.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"

namespace Scripts::Homes {
namespace {

void ReportUnlessNone(const Failure& failure) {
  // 404 is the answer when there is no such record, which is no error to show.
  if (failure.StatusCode() != 404) Api::ErrorPopup(failure);
}

// Hands the setter the record, or nothing after any failure, not just a 404. The settled callback
// runs after the setter in both cases, so it finds the new state in place.
template <class Record>
void Fetch(const Observable<Record>& call, LiveState* hub, void (LiveState::*set)(const std::optional<Record>&),
           const std::function<void()>& settled = {}) {
  Send(
      call, hub,
      [hub, set, settled](const Record& record) {
        (hub->*set)(record);
        if (settled) settled();
      },
      [hub, set, settled](const Failure& failure) {
        (hub->*set)(std::nullopt);
        if (settled) settled();
        ReportUnlessNone(failure);
      });
}

}  // namespace

LiveState::LiveState(const QString& view) : Screen(view, Look::Page, Layer::Scene) {
  const auto* socket = &ApiSocketIO::Instance();
  connect(socket, &ApiSocketIO::OnSuperChallengeUpdate, this, &LiveState::OnSuperChallengeBroadcast);
  connect(socket, &ApiSocketIO::OnSuperChallengeStart, this, [this](const Model::SuperChallenge& superChallenge) {
    // Before the user has applied, the start event is ignored.
    if (_isSetSuperChEvents) OnSuperChallengeBroadcast(superChallenge);
  });
  connect(socket, &ApiSocketIO::OnQuizUpdate, this, &LiveState::OnQuizBroadcast);
  connect(socket, &ApiSocketIO::OnGiveawayStart, this, [this](const Model::Giveaway& news) { SetGiveaway(news); });
  connect(socket, &ApiSocketIO::OnDisconnected, this, [this] { _diconected = true; });
  connect(socket, &ApiSocketIO::OnConnected, this, [this] {
    // The first connection finds the flag down and fetches nothing. After a break, the quiz and
    // the giveaway are read again, since their events may have been missed.
    if (!std::exchange(_diconected, false)) return;
    GetQuiz();
    GetGiveaway();
  });
}

void LiveState::Feed(ILiveQuiz& screens) {
  // Only the address is kept, so the screens must live as long as the hub can receive events.
  _quizScreens = &screens;
  const auto route = [this]<class Event, class Record>(Event event, void (ILiveQuiz::*handler)(const Record&)) {
    connect(&ApiSocketIO::Instance(), event, this, [this, handler](const Record& record) {
      // Checked at each event and not when connecting, so a user who enters the quiz later gets
      // the events without a new connection.
      if (IsSetQuizEvents()) (_quizScreens->*handler)(record);
    });
  };
  route(&ApiSocketIO::OnQuizQuestion, &ILiveQuiz::SetQuestion);
  route(&ApiSocketIO::OnQuizAnswer, &ILiveQuiz::SetAnswer);
  route(&ApiSocketIO::OnQuizInterlude, &ILiveQuiz::OnInterlude);
  route(&ApiSocketIO::OnQuizQuestionIntro, &ILiveQuiz::OnIntro);
  route(&ApiSocketIO::OnQuizQuestionOutro, &ILiveQuiz::OnOutro);
  route(&ApiSocketIO::OnQuizAnswerSelectionStats, &ILiveQuiz::SetAnswersStats);
  connect(&ApiSocketIO::Instance(), &ApiSocketIO::OnQuizStart, this, [this] {
    if (!IsSetQuizEvents()) return;
    // The check above has established that both the screens and the quiz exist.
    _quizScreens->Init(*_quiz);
    AnalyticsManager::Event("kviz_pokretanje");
  });
  connect(&ApiSocketIO::Instance(), &ApiSocketIO::OnQuizEnd, this, [this] {
    if (IsSetQuizEvents() && _quizScreens->Follow()) _quizScreens->ShowResults();
  });
}

void LiveState::Feed(ILiveSuperChallenge& screens) {
  const auto route = [this, &screens]<class Event, class Record>(Event event,
                                                                 void (ILiveSuperChallenge::*handler)(const Record&)) {
    connect(&ApiSocketIO::Instance(), event, this, [this, &screens, handler](const Record& record) {
      // The flag is tested, not the record, because it follows the last known challenge; see
      // SetSuperChallenge.
      if (_isSetSuperChEvents) (screens.*handler)(record);
    });
  };
  route(&ApiSocketIO::OnSuperChallengeInterlude, &ILiveSuperChallenge::OpenInterlude);
  route(&ApiSocketIO::OnSuperChallengeQuestion, &ILiveSuperChallenge::OpenQuestion);
  route(&ApiSocketIO::OnSuperChallengeEnd, &ILiveSuperChallenge::OpenResults);
}

// Callers rely on this before they use _quizScreens or _quiz, so the tests for both must stay part
// of it.
bool LiveState::IsSetQuizEvents() const {
  return _quizScreens != nullptr && _quiz &&
         _quiz->UserParticipationStatus != Model::TriviaQuizParticipationStatus::Null;
}

void LiveState::GetQuiz() { Fetch(Api::Instance().TriviaQuizAvailable(), this, &LiveState::SetCurrentQuiz); }

void LiveState::GetSuperChallenge(const std::function<void()>& settled) {
  Fetch(Api::Instance().SuperChallengeActive(), this, &LiveState::SetSuperChallenge, settled);
}

void LiveState::GetGiveaway() { Fetch(Api::Instance().Giveaway(), this, &LiveState::SetGiveaway); }

void LiveState::GetGlobalBudget() { Fetch(Api::Instance().GetGlobalBudget(), this, &LiveState::SetGlobalBudget); }

void LiveState::GetQuizLatestQuestion() {
  if (!App::Instance().Config.IsProduction()) qInfo("Trivia: GetQuizLatestQuestion");
  if (!IsSetQuizEvents()) return;
  Send(
      Api::Instance().TriviaQuizQuestionLatest(_quiz->Id), this,
      [this](const Model::TriviaQuizQuestionSelection& selection) { _quizScreens->SetQuestion(selection); },
      ReportUnlessNone);
}

void LiveState::SetCurrentQuiz(const std::optional<Model::TriviaQuiz>& quiz) {
  _quiz = quiz;
  // The timer's callback reads _quiz unchecked. Stopping it at every change keeps it from firing
  // when the quiz is gone.
  _updateTimer.Stop();
  if (_quiz) {
    // Whoever takes part is carried on by the live events.
    _updateTimer.Start(Countdown::UntilOnDevice(_quiz->StartAt()), {}, [this] {
      if (_quiz->UserParticipationStatus == Model::TriviaQuizParticipationStatus::Null) GetQuiz();
    });
  }

  ApiSocketIO& socket = ApiSocketIO::Instance();
  // A repeated fetch of the same quiz stays in its room. Going from quiz 7 to quiz 8 leaves the
  // old room first and then joins the new one, and no quiz just leaves.
  if (!_quiz || _quiz->Id != socket.CurrentQuizRoomToken()) {
    socket.LeaveQuizRoom();
    if (_quiz) socket.JoinQuizRoom(*_quiz);
  }

  // This brings in a user who arrives or reconnects in the middle of a quiz, having missed its
  // start event.
  if (IsSetQuizEvents() && _quiz->Status == Model::TriviaQuizStatus::IN_PROGRESS) {
    if (_quizScreens->InitializedQuiz() != _quiz->Id) _quizScreens->Init(*_quiz);
    // The id is asked for again, as Init may have changed it. If quiz 7 was already set up, Init
    // is skipped and only the latest question is fetched.
    if (_quizScreens->InitializedQuiz() == _quiz->Id && _quizScreens->Follow()) GetQuizLatestQuestion();
  }
  // Emitted last, so listeners find the record, the timer and the room already settled.
  emit OnQuizUpdate();
}

void LiveState::SetSuperChallenge(const std::optional<Model::SuperChallenge>& superChallenge) {
  _superChallenge = superChallenge;
  _superChTimer.Stop();
  // A challenge that has begun has no start left to wait for, so it gets no timer.
  if (_superChallenge && _superChallenge->StartDate > Clock::Instance().Now()) {
    _superChTimer.Start(Countdown::UntilOnDevice(_superChallenge->StartDate), {}, [this] {
      if (!_superChallenge->UserApplied) GetSuperChallenge();
    });
  }

  ApiSocketIO& socket = ApiSocketIO::Instance();
  if (!_superChallenge || _superChallenge->Id != socket.CurrentSuperChRoomToken()) {
    socket.LeaveSuperChRoom();
    if (_superChallenge) socket.JoinSuperChRoom(*_superChallenge);
  }

  // An empty record leaves the flag as it was, while a new record decides it afresh.
  if (_superChallenge) _isSetSuperChEvents = _superChallenge->UserApplied;
  emit OnSuperChallengeUpdate();
}

void LiveState::SetGiveaway(const std::optional<Model::Giveaway>& giveaway) {
  _giveaway = giveaway;
  HasGiveaway = _giveaway.has_value();
  _giveawayTimer.Stop();
  if (_giveaway)
    _giveawayTimer.Start(Countdown::UntilOnDevice(_giveaway->ExpirationAt()), {}, [this] { GetGiveaway(); });
  emit OnGiveawayUpdate();
}

void LiveState::SetGlobalBudget(const std::optional<Model::GlobalBudgetInfo>& budget) {
  // No timer here: the hive on HomePage counts down to the refill and asks for the budget again.
  _globalBudget = budget;
  emit OnGlobalBudgetUpdate();
}

// A broadcast record does not know the user, so it takes the participation of the one it replaces.

void LiveState::OnQuizBroadcast(Model::TriviaQuiz quiz) {
  // If the user entered quiz 7 and a broadcast of quiz 7 comes without that, the status is carried
  // over. Otherwise IsSetQuizEvents would turn false and the questions would stop reaching the
  // screens. A quiz with another id keeps its own status.
  if (_quiz && _quiz->Id == quiz.Id) quiz.UserParticipationStatus = _quiz->UserParticipationStatus;
  SetCurrentQuiz(quiz);
}

void LiveState::OnSuperChallengeBroadcast(Model::SuperChallenge superChallenge) {
  if (_superChallenge && _superChallenge->Id == superChallenge.Id) {
    // Without this, SetSuperChallenge would lower _isSetSuperChEvents at the next broadcast and
    // cut an applicant off from the questions.
    superChallenge.UserApplied = _superChallenge->UserApplied;
  }
  SetSuperChallenge(superChallenge);
}

}  // namespace Scripts::Homes
