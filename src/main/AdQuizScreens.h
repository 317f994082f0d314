/*
 * Wires the three parts of the video ad quiz to one another and to the hub's page, so that their
 * signals drive the VideoController.
 */
#pragma once

#include "games/adquiz/AdQuizPrice.h"
#include "games/adquiz/AdQuizQuestionFactory.h"
#include "games/adquiz/VideoController.h"
#include "main/HubScreens.h"

// The video ad quiz: the prize, the video, the question and its result.
struct AdQuizScreens {
  explicit AdQuizScreens(HubScreens& hub) {
    using Scripts::Homes::HomePage;
    QObject::connect(&hub.Video, &HomePage::PlayVideoRequested, &Video, &VideoController::PlayVideo_OnClick);
    QObject::connect(&Price, &AdQuizPrice::OnFinishEvent, &Video, &VideoController::StartQuizWithAds);
    // Next takes the same way as the hub's play request, while a retry goes to ReplayVideo.
    QObject::connect(&Question.ResultPopup, &VideoResultPopup::NextRequested, &Video,
                     &VideoController::PlayVideo_OnClick);
    QObject::connect(&Question.ResultPopup, &VideoResultPopup::RetryRequested, &Video, &VideoController::ReplayVideo);
  }

  AdQuizPrice Price;
  AdQuizQuestionFactory Question;
  VideoController Video;
};
