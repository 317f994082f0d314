/*
 * Takes one challenge from the application to its result, with Shown deciding what a tap may do.
 * The replies to applying, swapping and answering each replace _challenge, so the results get the
 * latest one. Render serves both the first question and the swapped one. An accepted answer and a
 * timeout both end in Finish, while hiding the screen earlier drops the pending request and the
 * delayed step to the results.
 */
#include "games/challenge/Question.h"

#include <QPointer>

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "games/challenge/ChallengePage.h"
#include "games/challenge/Duel.h"
#include "games/challenge/Results.h"
#include "platform/Device.h"
#include "shell/analytics/AdMenager.h"

namespace Scripts::Challenges {
namespace {

constexpr Duration kMarkShownFor = 2s;
constexpr auto kAdSlot = Config::AdType::Challenge;

}  // namespace

Question::Question() : Screen("Challenge/QuestionView", Look::Page, Layer::Game) {
  AdMenager::Instance().Preload(kAdSlot);
}

void Question::Open(const Model::ChallengeTypeParticipation& type) {
  if (IsOpen) return;
  const auto& me = UserDataManager::Instance().Me();
  SwapperBtn = me && me->Swappers > 0;
  HasSwapped = false;
  Clear();
  Show();
  _awake = Device::Instance().KeepAwake();
  if (IAdService* ads = AdMenager::Instance().GetService()) ads->Init();
  AdMenager::Instance().Preload(kAdSlot);

  const auto started = [this](const Model::Challenge& challenge) {
    UserDataManager::Instance().LoadMe();
    _challenge = challenge;
    Render();
  };
  _request = WithLoader(Api::Instance().ApplyToChallenge(type.Id)).Subscribe(started, [this](const Failure& failure) {
    Close();
    Api::ErrorPopup(failure);
  });
}

void Question::Clear() {
  Shown = Stage::Loading;
  CanLeave = false;
  QuestionText = QString();
  Answers.Clear();
  Timer.Reset();
  Image.Clear();
  Bear.Question(false);
}

// Clear puts the stage back to Loading, so taps do not count until the picture has settled. Only
// then does the clock start, which keeps the loading time out of the player's answer time. Without
// a picture this happens at once.
void Question::Render() {
  const auto question = _challenge.Question.value_or(Model::TriviaQuizQuestion());
  Clear();
  Answers.SetData(question.Answers);
  QuestionText = question.Text;
  Image.Load(question.ImageUrl, [this, timeout = question.Timeout] {
    Shown = Stage::Playing;
    // Nothing is sent for a timeout: the server settles it.
    Timer.Start(timeout, 2, [this] { Finish(); });
  });
}

void Question::OnAnswerClick(int index) {
  const QuizAnswerItem* item = Answers.At(index);
  // The stage is tested before the clock is stopped, so a tap that does not count leaves it
  // running.
  if (item != nullptr && IsPlaying()) SendAnswer(item->Id, Timer.Stop());
}

void Question::SendAnswer(qint64 answerId, Duration time) {
  Shown = Stage::Answered;
  CanLeave = false;
  Answers.Mark(answerId, &QuizAnswerItem::SetClicked);
  const auto accepted = [this, answerId](const Model::Challenge& challenge) {
    _challenge = challenge;
    // Duel picks the user's side, so the mark is right for challenger and challengee alike.
    const bool isCorrect = Duel(challenge).Mine.Correct;
    Answers.MarkCorrect(answerId, isCorrect);
    isCorrect ? Bear.Happy(false) : Bear.Sad(false);
    // Held in a member so that OnHidden can cancel it; otherwise the results would open after the
    // player had left.
    _resultDelay = Clock::Instance().After(kMarkShownFor, [this] { Finish(); });
  };
  // The clock stays stopped, so the next press sends the same time.
  const auto failed = [this, answerId](const Failure& failure) {
    Api::ErrorPopup(failure);
    Shown = Stage::Playing;
    CanLeave = true;
    Answers.Mark(answerId, &QuizAnswerItem::ResetStyle);
  };
  // The division drops the fraction of a millisecond: 12.3456 s is sent as 12345.
  const auto call = Api::Instance().AnswerToChallengeQuestion(_challenge.Id, answerId, time / 1ms);
  _request = WithLoader(call).Subscribe(accepted, failed);
}

void Question::ReplaceQuestion_OnClick() {
  if (!IsPlaying() || HasSwapped) return;
  // After a failed answer the stage is Playing while the clock stands still. A swap that fails
  // from there must not set it going again.
  const bool wasRunning = Timer.IsRunning();
  Timer.Stop();
  Shown = Stage::Swapping;
  const auto replaced = [this](const Model::Challenge& challenge) {
    UserDataManager::Instance().LoadMe();
    _challenge = challenge;
    // Set only on success, so a swap that failed can be tried again.
    HasSwapped = true;
    Shown = Stage::Turning;
  };
  const auto failed = [this, wasRunning](const Failure& failure) {
    Api::ErrorPopup(failure);
    Shown = Stage::Playing;
    if (wasRunning) Timer.Resume();
  };
  _request = Api::Instance().ReplaceChallengeQuestion(_challenge.Id).Subscribe(replaced, failed);
}

// Render leaves the stage Turning, so a second call for the same turn does nothing.
void Question::SwapQuestionAnimator() {
  if (Shown == Stage::Turning) Render();
}

void Question::Finish() {
  Close();
  ResultsWithAds(_challenge);
}

// The challenge is captured by value because an ad may delay the opening until after this call. If
// no ad is ready, the results open at once.
void Question::ResultsWithAds(const Model::Challenge& challenge) {
  const Action open = [results = QPointer(&Results::Instance()), challenge] {
    if (results) results->Open(challenge);
  };
  if (!AdMenager::Instance().ShowIfReady(kAdSlot, open)) open();
}

void Question::OnHidden() {
  _request.Dispose();
  _resultDelay.Dispose();
  _awake.Dispose();
  Clear();
  UserDataManager::Instance().LoadMe();
  // The page's counts and budget may have changed through this challenge, so a page still open is
  // loaded again.
  if (ChallengePage::Instance().IsOpen) ChallengePage::Instance().Open(true);
}

}  // namespace Scripts::Challenges
