#pragma once

#include "games/common/AnswerList.h"
#include "games/common/BearCircle.h"
#include "games/common/QuestionImage.h"
#include "games/trivia/QuestionTimer.h"
#include "games/trivia/QuizBreakInfo.h"
#include "shell/home/LiveScreens.h"
#include "shell/media/SoundName.h"

namespace Scripts::TriviaQuizzes {

// Where the live quiz is played. The hub feeds it; an event that comes twice or too late changes nothing.
class QuizQuestions : public Screen, public Scripts::Homes::ILiveQuiz, public Service<QuizQuestions> {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Stage { Answering, Correct, Incorrect };
  Q_ENUM(Stage)
  // What the wrong-answer page says about going on.
  enum class Sequel { FollowButton, FollowInfo, JokerInfo, EndInfo };
  Q_ENUM(Sequel)

  VIEW_STATE(Stage, Shown)
  VIEW_STATE(Sequel, Next)
  VIEW_STATE(QString, QuestionText)
  VIEW_STATE(int, Ordinal)
  VIEW_STATE(int, QuestionCount)
  VIEW_STATE(QString, ActiveUsers)
  VIEW_STATE(QString, IncorrectText)
  VIEW_STATE(bool, JokerOffered)
  VIEW_STATE(bool, FollowAnswerInfo)
  VIEW_PART(RowModel, Answers)
  VIEW_PART(QuestionImage, Image)
  VIEW_PART(Scripts::TriviaQuizzes::QuestionTimer, Timer)
  VIEW_PART(Scripts::BearCircle, Bear)

 public:
  QuizQuestions();

  qint64 InitializedQuiz() const override { return _initializedQuiz; }
  bool Follow() const override { return _follow; }
  bool CanAnswer() const { return _canAnswer; }
  bool Locked() const { return _locked; }

  void Init(const Model::TriviaQuiz& quiz) override;
  void SetQuestion(const Model::TriviaQuizQuestionSelection& selection) override;
  void SetAnswer(const Model::TriviaQuizQuestionAnswer& answer) override;
  void SetAnswersStats(const Model::AnswerStats& stats) override;
  void OnInterlude(const Model::TriviaQuizInterlude& data) override;
  void OnIntro(const Model::TriviaQuizQuestionIntro& data) override;
  void OnOutro(const Model::TriviaQuizQuestionOutro& data) override;
  void ShowResults() override;
  void Close() override;

  Q_INVOKABLE void OnAnswerClick(int index);
  Q_INVOKABLE void Joker_OnClick();
  Q_INVOKABLE void Follow_OnClick();
  Q_INVOKABLE void UiClose();

  AnswerList Answers;
  QuestionImage Image;
  QuestionTimer Timer;
  BearCircle Bear;
  QuizBreakInfo BreakInfo;

 signals:
  void QuizStarted();
  void QuizEnded();

 private:
  // What belongs to the question on air. Replacing it ends whatever still waits, so that none of it reaches the next.
  struct Round {
    std::optional<qint64> QuestionId;
    // The answer that the server accepted, and the one that it revealed.
    std::optional<qint64> SelectedId;
    std::optional<qint64> CorrectId;
    bool IsAnswerPending = false;
    Subscription Request;
    Subscription ResultPage;
    Subscription JokerDeadline;
  };

  void PrepareViews();
  void SettleAnswer();
  void Judge();
  void ShowCorrect();
  void ShowIncorrect();
  void GetFlow();
  void OfferJoker(const Model::TriviaQuizParticipationFlow& flow);
  void Log(const char* step) const;

  qint64 _initializedQuiz = 0;
  bool _follow = false;
  bool _canAnswer = true;
  bool _locked = true;
  Round _round;
  SOUND_NAME _bgSoundAtOpen = SOUND_NAME::None;
  Subscription _awake;
};

}  // namespace Scripts::TriviaQuizzes
