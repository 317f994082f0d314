#pragma once

#include "games/adquiz/AdQuizPrice.h"
#include "games/adquiz/AdQuizQuestionFactory.h"
#include "games/adquiz/VideoController.h"
#include "main/HubScreens.h"

// The video ad quiz: the prize, the video, the question and its result.
struct AdQuizScreens {
  explicit AdQuizScreens(HubScreens& hub) {
    using Scripts::Homes::Home, Scripts::Homes::HomePage;
    QObject::connect(&hub.Video, &HomePage::PlayVideoRequested, &Video, &VideoController::PlayVideo_OnClick);
    QObject::connect(&Price, &AdQuizPrice::OnFinishEvent, &Video, &VideoController::StartQuizWithAds);
    QObject::connect(&Question.ResultPopup, &VideoResultPopup::NextRequested, &Video,
                     &VideoController::PlayVideo_OnClick);
    QObject::connect(&Question.ResultPopup, &VideoResultPopup::RetryRequested, &Video, &VideoController::ReplayVideo);
    // A tapped notification leads to another page, which these would go on covering.
    QObject::connect(&hub.Home, &Home::OnPageChange, &Video, [this] {
      if (Video.IsOpen || Price.IsOpen) Video.Cancel();
      if (Question.IsOpen) Question.Close();
    });
  }

  AdQuizPrice Price;
  AdQuizQuestionFactory Question;
  VideoController Video;
};
