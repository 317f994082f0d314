/*
 * Follows a live quiz from the lobby to its results. The hub is fed by Questions, whose start
 * signal cancels the ad video and whose end signal shows the results.
 */
#pragma once

#include "games/adquiz/VideoController.h"
#include "games/trivia/QuizPage.h"
#include "games/trivia/QuizQuestions.h"
#include "games/trivia/QuizRank.h"
#include "games/trivia/QuizResults.h"
#include "main/HubScreens.h"

// The live quiz: its lobby, questions, results and rankings.
struct TriviaScreens {
  explicit TriviaScreens(HubScreens& hub) {
    using namespace Scripts::Homes;
    using namespace Scripts::TriviaQuizzes;
    hub.Home.Feed(Questions);
    // The lambda supplies the argument that Open needs and the signal does not carry.
    QObject::connect(&hub.Games, &GamePage::QuizRequested, &Lobby, [this] { Lobby.Open(false); });
    QObject::connect(&hub.Games, &GamePage::RankingsRequested, &Rankings, &QuizRank::Open);
    QObject::connect(&hub.Home, &Home::OnPageChange, &Lobby, &QuizPage::Close);
    // The lambda touches no member of this struct, so the hub can serve as its context.
    QObject::connect(&Questions, &QuizQuestions::QuizStarted, &hub.Home, [] { VideoController::Instance().Cancel(); });
    QObject::connect(&Questions, &QuizQuestions::QuizEnded, &Results, &QuizResults::Show);
  }

  Scripts::TriviaQuizzes::QuizQuestions Questions;
  Scripts::TriviaQuizzes::QuizPage Lobby;
  Scripts::TriviaQuizzes::QuizResults Results;
  Scripts::TriviaQuizzes::QuizRank Rankings;
};
