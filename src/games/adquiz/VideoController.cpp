/*
 * Takes a quiz from its fetch to its question. A normal quiz passes the prize screen, if that is
 * enabled, and then StartQuizWithAds, while the demo and a replay go straight to PlayOrAsk. That
 * method plays the video, or moves on to SetQuestions when there is none. _currentVideo tells
 * whether a quiz is still wanted: Cancel clears it, and the later steps check it before they act.
 * _request blocks a second fetch or report.
 */
#include "games/adquiz/VideoController.h"

#include <QPointer>

#include "backend/api/Api.h"
#include "games/adquiz/AdQuizPrice.h"
#include "games/adquiz/AdQuizQuestionFactory.h"
#include "games/adquiz/VideoDemoQuestionFactory.h"
#include "platform/Preferences.h"
#include "shell/analytics/AdMenager.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/ui/Popup.h"

namespace {

constexpr auto kAdSlot = Config::AdType::AdQuiz;

void ClosePrize() {
  // Find may give null, and then there is no prize screen to close.
  if (auto* prize = AdQuizPrice::Find()) prize->Close();
}

}  // namespace

VideoController::VideoController() { AdMenager::Instance().Preload(kAdSlot); }

void VideoController::Reset(bool isDemo) {
  IsDemo = isDemo;
  IsReporting = false;
  _currentVideo.reset();
  _currentQuestion.reset();
  // An empty _request lets the buttons work again, so each path that ends a request has to clear
  // it.
  _request.reset();
}

void VideoController::PlayVideo_OnClick() {
  if (_request || IsOpen) return;
  Reset(false);
  AdMenager::Instance().Preload(kAdSlot);
  _request = WithLoader(Api::Instance().GetAdQuiz())
                 .Subscribe([this](const AdQuiz& quiz) { OnQuiz(quiz); },
                            [this](const Failure& failure) {
                              _request.reset();
                              ShowFailure(failure);
                              AdQuizQuestionFactory::Instance().Close();
                            });
  // The question screen is prepared while the fetch runs. Both OnQuiz and the failure callback
  // close it again.
  AdQuizQuestionFactory::Instance().Prepare();
}

void VideoController::OnQuiz(const AdQuiz& quiz) {
  // Stored before the next step, because StartQuizWithAds returns at once without a quiz.
  _currentVideo = quiz;
  _request.reset();
  AdQuizQuestionFactory::Instance().Close();
  if (App::Instance().ApiConfig().AdQuizWheelOfFortuneEnabled) {
    AdQuizPrice::Instance().Open();
  } else {
    // No prize means that the quiz keeps its own UserProfit.
    StartQuizWithAds(std::nullopt);
  }
}

void VideoController::PlayDemoVideo_OnClick() {
  if (_request || IsOpen) return;
  Reset(true);
  _request = Api::Instance().GetAdQuizDemo().Subscribe(
      [this](const AdQuiz& quiz) {
        _currentVideo = quiz;
        _request.reset();
        PlayOrAsk();
      },
      [this](const Failure& failure) {
        _request.reset();
        ShowFailure(failure);
      });
}

void VideoController::ReplayVideo(const AdQuiz& quiz, const AdQuizQuestion& question) {
  Reset(false);
  _currentVideo = quiz;
  // SetQuestions passes this on, so the retry shows the same question and fetches no new one.
  _currentQuestion = question;
  AdQuizQuestionFactory::Instance().Close();
  PlayOrAsk();
}

void VideoController::StartQuizWithAds(const Prize& profit) {
  if (!_currentVideo) return;
  // The ad may end after this object is gone, hence the guarded pointer and the copied prize.
  const Action start = [self = QPointer(this), profit] {
    if (self) self->StartQuiz(profit);
  };
  // When an ad is shown, the start is left to its callback. Going on here as well would start the
  // quiz twice.
  if (AdMenager::Instance().ShowIfReady(kAdSlot, start)) return;
  App::Instance().IdleTimerDisabled = false;
  StartQuiz(profit);
}

void VideoController::StartQuiz(const Prize& profit) {
  // Checked again, since the quiz may have been cancelled while the ad was up.
  if (!_currentVideo) return;
  // A prize replaces the quiz's reward, and the question screen then shows this value in its
  // title.
  if (profit) _currentVideo->UserProfit = profit->Value;
  Preferences::Instance().Increment("adquiz_play_count");
  ClosePrize();
  PlayOrAsk();
}

void VideoController::PlayOrAsk() {
  if (_currentVideo && !_currentVideo->VideoUrl.isEmpty()) {
    Play(_currentVideo->VideoUrl);
  } else {
    SetQuestions();
  }
}

void VideoController::SetQuestions() {
  if (!_currentVideo) return;
  // Without a video the canvas was never opened, so there is no playback to stop.
  if (IsOpen) StopPlayback();
  IsReporting = false;
  _request.reset();
  if (IsDemo) {
    VideoDemoQuestionFactory::Instance().Open(*_currentVideo);
  } else {
    AdQuizQuestionFactory::Instance().Open(*_currentVideo, _currentQuestion);
  }
  // Hidden last, so the question is already up when the video goes. The music is not restored, as
  // the question screen sets its own.
  Hide();
}

void VideoController::OnError() {
  Popup::Instance().Notice(
      {.Key = "error_video_popup",
       .Title = App::T("error_video_popup_title", "Info"),
       .Text = App::T("error_video_popup_text",
                      "Došlo je do greške u produkciji video reklame. Molimo Vas pokušajte ponovo."),
       .Status = PopupStatus::Warning,
       .OneActionButton = [this] { Cancel(); }},
      this);
}

void VideoController::Cancel() {
  // Clearing the quiz first turns a late ad callback into a no-op. The demo flag is kept.
  Reset(IsDemo);
  StopPlayback();
  ClosePrize();
  RestoreMusic();
  Hide();
}

void VideoController::Cancel_OnClick() {
  Cancel();
  AnalyticsManager::Event("video_exit");
}

void VideoController::OpenAddToBlacklist() {
  IsReporting = true;
  VideoPlayer::Instance().Pause();
  AnalyticsManager::Event("video_report");
}

void VideoController::CloseAddToBlacklist() {
  IsReporting = false;
  VideoPlayer::Instance().Play();
}

void VideoController::AddToBlackList_OnClick() {
  if (_request || !_currentVideo) return;
  _request = Api::Instance()
                 .AddAdQuizToBlacklist(_currentVideo->Id)
                 .Subscribe([this] { Cancel(); },
                            [this](const Failure& failure) {
                              _request.reset();
                              ShowFailure(failure);
                            });
}
