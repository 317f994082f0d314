#pragma once

#include <memory>

#include "backend/api/Api.h"
#include "games/common/AnswerList.h"
#include "games/profiling/ProfilingGdprPopup.h"
#include "shell/reward/RewardCollectingController.h"

// The paid questions after a video: the sponsor's until it has no more, then at most one about the user.
class Profiling : public Screen, public Service<Profiling> {
  Q_OBJECT
  QML_SCREEN

 public:
  // Stalled is a question that could not be fetched.
  enum class Step { Waiting, InfoModal, Question, Stalled, Results };
  Q_ENUM(Step)

  VIEW_STATE(Step, State)
  VIEW_STATE(QString, InfoModalTokensText)
  VIEW_INPUT(bool, StopInfoModalToggle)
  VIEW_STATE(QString, QuestionText)
  VIEW_STATE(QString, AwardText)
  VIEW_STATE(bool, Multiselectable)
  VIEW_STATE(bool, CanSend)
  VIEW_STATE(QString, TotalEarnedText)
  VIEW_PART(RowModel, Answers)
  VIEW_PART(RewardCollectingController, CollectingTokens)

 public:
  using UpdatedSettings = std::function<void(const Model::UserSettings&)>;
  // Reports a failure itself, and then does not call back.
  using StoreSettings = std::function<void(const Model::UserSettings&, const UpdatedSettings&)>;

  Profiling(ProfilingGdprPopup& consent, StoreSettings storeSettings);

  void Open(const Model::AdQuiz& video, const Model::AdQuizParticipation& answerData);
  void Close() override;

  Q_INVOKABLE void StartInfoModal_OnClick();
  Q_INVOKABLE void CloseInfoModal_OnClick();
  Q_INVOKABLE void OnAnswerClick(int index);
  Q_INVOKABLE void SendSegmentatioAnswrs_OnClick();
  Q_INVOKABLE void ShowStopModal_OnClick();
  Q_INVOKABLE void NextQuestion();

  AnswerList Answers;
  RewardCollectingController CollectingTokens;

 signals:
  // The video quiz's screen, which lies below, is no longer needed.
  void AdQuizLeft();

 private:
  void OnSettings(const Model::UserSettings& settings);
  void StoreInfoModalChoice() const;
  void AskForConsent();
  void GDPR_Action(bool agree);
  void StopSurvey_OnClick();

  void SetQuestionData(const Model::IProfilingQuestion& question);
  FailureHandler OnNoMoreQuestions(const Action& goOn);
  bool PicksSeveral() const;
  void SetSelection(const QList<qint64>& selected);
  void SendAnswer(const Observable<QString>& call);
  void ShowResults();
  void DropPendingWork();

  ProfilingGdprPopup& _consent;
  StoreSettings _storeSettings;
  // As stored on the server.
  Model::UserSettings _userSettings;
  qint64 _videoId = 0;
  Model::AdQuizParticipation _answerData;
  Model::IProfilingQuestion _question;
  // In the order chosen.
  QList<qint64> _selected;
  qint64 _totalEarned = 0;
  bool _locked = false;
  // Owns the call that is on its way.
  std::unique_ptr<QObject> _pending;
};
