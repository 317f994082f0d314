/*
 * Opens the two challenge pages at the games page's request, closes both when the hub changes
 * page, and feeds the live super challenge into the hub.
 */
#pragma once

#include "games/adquiz/VideoController.h"
#include "games/challenge/ChallengePage.h"
#include "games/challenge/Question.h"
#include "games/challenge/Results.h"
#include "games/superchallenge/LiveSuperChallenge.h"
#include "games/superchallenge/SuperChallengePage.h"
#include "main/HubScreens.h"

// The super challenge and the 1-on-1 challenges.
struct ChallengeScreens {
  explicit ChallengeScreens(HubScreens& hub) {
    using Scripts::Homes::GamePage;
    using Scripts::Homes::Home;
    hub.Home.Feed(Live);
    QObject::connect(&hub.Games, &GamePage::SuperChallengeRequested, &SuperPage, [this] { SuperPage.Open(); });
    // The lambda leaves out Open's argument, which NotificationScreens passes as true.
    QObject::connect(&hub.Games, &GamePage::ChallengesRequested, &Page, [this] { Page.Open(); });
    QObject::connect(&hub.Home, &Home::OnPageChange, &SuperPage, &Screen::Close);
    QObject::connect(&hub.Home, &Home::OnPageChange, &Page, &Screen::Close);
    // An opening live question cancels the ad video. The lambda captures nothing, so it needs no
    // context object and its connection ends with Live.Question.
    QObject::connect(&Live.Question, &Scripts::SuperChallenges::Question::Opening,
                     [] { VideoController::Instance().Cancel(); });
  }

  Scripts::SuperChallenges::SuperChallengePage SuperPage;
  Scripts::SuperChallenges::LiveSuperChallenge Live;
  Scripts::Challenges::ChallengePage Page;
  Scripts::Challenges::Question Question;
  Scripts::Challenges::Results Results;
};
