/*
 * Starts the app at its hub and gives the ad quiz tests the steps of one round: Play() fetches a
 * quiz and its prize, FinishVideo() ends the video, and Answer() sends a choice with its verdict.
 * The screens are singletons reached through short accessors. The ids in the routes and in the
 * bodies have to agree, or a reply would not meet its request.
 */
#pragma once

#include "games/adquiz/AdQuizPrice.h"
#include "games/adquiz/AdQuizQuestionFactory.h"
#include "games/adquiz/VideoController.h"
#include "support/app/AppTest.h"

// The hub, with quiz 5 and its question 6 on offer.
struct AdQuizFixture : AppTest {
  static constexpr auto kNext = "GET /ad-quizzes/next";
  static constexpr auto kProfit = "GET /ad-quizzes/profit";
  static constexpr auto kQuestion = "GET /ad-quizzes/5/questions/next";
  static constexpr auto kAnswer = "POST /ad-quizzes/5/questions/6/answers";
  static constexpr auto kWithVideo = R"({"id": 5, "videoUrl": "https://clips.test/a.mp4", "userProfit": 30})";
  static constexpr auto kWithoutVideo = R"({"id": 5, "userProfit": 30})";
  static constexpr auto kQuestionBody =
      R"({"id": 6, "text": "Ko?", "timeout": "PT8S", "answers": [{"id": 61, "text": "A"}, {"id": 62, "text": "B"}]})";

  // The question is answered by a standing reply, so tests need not reply to it themselves; one
  // that wants a failure sets another reply for the same route.
  AdQuizFixture() {
    Http.Always(kQuestion, kQuestionBody);
    LaunchToHub();
  }

  static VideoController& Video() { return VideoController::Instance(); }
  static AdQuizPrice& Price() { return AdQuizPrice::Instance(); }
  static AdQuizQuestionFactory& Question() { return AdQuizQuestionFactory::Instance(); }
  static VideoResultPopup& Result() { return Question().ResultPopup; }

  // Status 403 stands for no prize.
  void Play(const QByteArray& quiz, const QByteArray& prize = {}, int status = 403) {
    Video().PlayVideo_OnClick();
    Reply(kNext, quiz);
    Reply(kProfit, prize, status);
  }

  void FinishVideo() {
    emit Player.OnEvent(VideoPlayer::Event::Finished);
    Time.Advance();
  }

  void Answer(const QByteArray& verdict) {
    // Row 1 is the answer with id 62. Whether it is right depends on the verdict alone.
    Question().OnAnswerClick(1);
    Reply(kAnswer, verdict);
  }
};
