/*
 * Runs the live quiz from its start to its close, as the hub's events come in. Init begins to
 * follow a quiz and locks the answers, SetQuestion opens a question with a fresh round, and the
 * break texts appear in between. Questions and breaks are ignored while no quiz is followed, so
 * Init has to come first. Close drops the round and brings back the music that played before.
 */
#include "games/trivia/QuizQuestions.h"

#include "backend/signin/UserDataManager.h"
#include "platform/Device.h"
#include "shell/app/App.h"
#include "shell/home/Home.h"
#include "shell/media/SoundManager.h"
#include "shell/ui/ScreenStack.h"

namespace Scripts::TriviaQuizzes {

using Homes::Home;

QuizQuestions::QuizQuestions() : Screen("Trivia/QuizQuestionsView", Look::Page, Layer::Game) {
  connect(&Home::Instance(), &Home::OnQuizUpdate, this, [this] {
    if (Home::Instance().IsSetQuizEvents()) PrepareViews();
  });
  // A tap after the deadline is ignored, even if the reveal has not come yet.
  connect(&Timer, &QuestionTimer::Ended, this, [this] { _locked = true; });
  connect(&Timer, &QuestionTimer::Beat, this, [this] {
    if (!_round.SelectedId) SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Timer);
  });
}

void QuizQuestions::PrepareViews() {
  if (IsPrepared) return;
  // Blank buttons, the first pose and a full ring, so that the first question has only to fill in its texts.
  Answers.SetData(std::vector<Model::TriviaQuizQuestionAnswer>(4));
  Bear.Question(true);
  Timer.Fill = 1;
  Prepare();
}

void QuizQuestions::Init(const Model::TriviaQuiz& quiz) {
  // A repeated start must not wipe the round in play. After Close the same quiz can be begun
  // again, as _follow is off.
  if (_follow && quiz.Id == _initializedQuiz) return;
  SoundManager& sound = SoundManager::Instance();
  // When one quiz replaces another, the music now playing is the quiz's own and must not be kept
  // as the one to return to.
  if (!_follow) _bgSoundAtOpen = sound.CurrentBgSound();
  _initializedQuiz = quiz.Id;
  _follow = _locked = true;
  _canAnswer = quiz.UserParticipationStatus != Model::TriviaQuizParticipationStatus::DROPPED_OUT;
  _round = {};
  Timer.Stop();
  QuestionCount = quiz.QuestionCount;
  Shown = Stage::Answering;
  Next = Sequel::FollowButton;
  PrepareViews();
  emit QuizStarted();
  // That has ended any sponsor video, which had silenced the music.
  if (_bgSoundAtOpen == SOUND_NAME::None) _bgSoundAtOpen = sound.CurrentBgSound();
  sound.PlaySoundBackGround(SOUND_NAME::BG_TriviaQuiz);
  Log("Init");
}

// With ordinal 5 on air, the same question or one with ordinal 4 is dropped, while a question with
// ordinal 6 replaces the round.
void QuizQuestions::SetQuestion(const Model::TriviaQuizQuestionSelection& selection) {
  if (!_follow || !selection.Question) return;
  const Model::TriviaQuizQuestion& question = *selection.Question;
  // The hub asks for the question on air after every update, and that reply can cross an answer or the next question.
  if (_round.QuestionId && (_round.QuestionId == question.Id || selection.Ordinal < Ordinal)) return;

  _round = {.QuestionId = question.Id};
  // This opens the question even to a player who is out. _canAnswer still stops the answer, and
  // the tap raises FollowAnswerInfo instead.
  _locked = false;
  QuestionText = question.Text;
  Ordinal = selection.Ordinal;
  ActiveUsers = selection.Reach > 0 ? QString::number(selection.Reach) : selection.ApproximateReach;
  JokerOffered = false;
  FollowAnswerInfo = false;
  Next = Ordinal == QuestionCount ? Sequel::EndInfo : Sequel::FollowButton;
  Answers.SetData(question.Answers);
  Timer.Start(selection.Deadline);
  Bear.Question(true);
  Image.Load(question.ImageUrl, [] {});
  Shown = Stage::Answering;
  _awake = Device::Instance().KeepAwake();
  // Over the host's text, whose fade must not cost the player's time.
  IsOpen ? ScreenStack::Instance().Raise(*this) : Show();
  BreakInfo.Close();
  Log("SetQuestion");
}

void QuizQuestions::SetAnswersStats(const Model::AnswerStats& stats) {
  Answers.EditAll([&stats](QuizAnswerItem& item) {
    const auto share = stats.find(item.Id);
    // An answer that is missing from the statistics gets 0 percent.
    item.SetPercent(share == stats.end() ? 0 : share->second);
  });
}

void QuizQuestions::OnInterlude(const Model::TriviaQuizInterlude& data) {
  if (_follow) BreakInfo.Open(data);
}

void QuizQuestions::OnIntro(const Model::TriviaQuizQuestionIntro& data) {
  if (_follow) BreakInfo.Open(data);
}

void QuizQuestions::OnOutro(const Model::TriviaQuizQuestionOutro& data) {
  if (_follow) BreakInfo.Open(data);
}

// The questions stay open here. QuizResults closes them when its request for the winners has been
// answered or has failed.
void QuizQuestions::ShowResults() {
  BreakInfo.Close();
  emit QuizEnded();
}

void QuizQuestions::Follow_OnClick() {
  if (!IsOpen) return;
  Next = Sequel::FollowInfo;
  Log("Follow_OnClick");
}

void QuizQuestions::Close() {
  _follow = _locked = false;
  _round = {};
  _awake.Dispose();
  Bear.Stop();
  Timer.Stop();
  Image.Clear();
  UserDataManager::Instance().LoadMe();
  SoundManager::Instance().PlaySoundBackGround(_bgSoundAtOpen);
  BreakInfo.Close();
  Hide();
}

void QuizQuestions::UiClose() {
  Close();
  // Sent after Close, so that the lobby finds Follow off and picks its own music again.
  Home::Instance().TriggerOnQuizUpdate();
}

void QuizQuestions::Log(const char* step) const {
  if (App::Instance().Config.IsProduction()) return;
  const auto flag = [](bool value) { return value ? "True" : "False"; };
  qInfo("Trivia: %s, Follow = %s, CanAnswer = %s, Locked = %s, Selected = %s", step, flag(_follow), flag(_canAnswer),
        flag(_locked), _round.SelectedId ? qPrintable(QString::number(*_round.SelectedId)) : "no");
}

}  // namespace Scripts::TriviaQuizzes
