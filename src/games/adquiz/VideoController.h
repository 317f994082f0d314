#pragma once

#include "backend/model/AdQuiz.h"
#include "games/adquiz/VideoCanvas.h"

// The road of a video ad quiz: the prize, an interstitial, the video and then the question. In the scene "Auth" it
// plays the demo. IsOpen says whether the video is on screen.
class VideoController : public VideoCanvas, public Service<VideoController> {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(bool, IsDemo)
  VIEW_STATE(bool, IsReporting)

 public:
  using AdQuiz = Scripts::Model::AdQuiz;
  using AdQuizQuestion = Scripts::Model::AdQuizQuestion;
  using Prize = std::optional<Scripts::Model::AdQuizParticipationUserProfit>;

  VideoController();

  void PlayVideo_OnClick();
  void PlayDemoVideo_OnClick();
  // The video again, and then the same question.
  void ReplayVideo(const AdQuiz& quiz, const AdQuizQuestion& question);
  // Does nothing once the quiz has been dropped.
  void StartQuizWithAds(const Prize& profit);
  // Drops the quiz at whatever step it is, if there is one, and always puts back the music from before the last video.
  // It leaves the question screen as it is.
  void Cancel();
  void Close() override { Cancel(); }

  Q_INVOKABLE void Cancel_OnClick();
  Q_INVOKABLE void OpenAddToBlacklist();
  Q_INVOKABLE void CloseAddToBlacklist();
  Q_INVOKABLE void AddToBlackList_OnClick();

 private:
  void Reset(bool isDemo);
  void OnQuiz(const AdQuiz& quiz);
  void StartQuiz(const Prize& profit);
  void PlayOrAsk();
  void SetQuestions();
  void OnFinished() override { SetQuestions(); }
  void OnError() override;

  std::optional<AdQuiz> _currentVideo;
  // Set for a retry.
  std::optional<AdQuizQuestion> _currentQuestion;
  // The fetch of a quiz or the report, while it is on its way.
  std::optional<Subscription> _request;
};
