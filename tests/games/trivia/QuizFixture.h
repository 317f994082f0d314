/*
 * Sets up a live trivia quiz for the tests and builds the requests and events they share.
 * StartQuiz launches the app, gives the hub a quiz the user is enrolled in and starts it; Ask and
 * Reveal then push one question and its right answer.
 */
#pragma once

#include "games/trivia/QuizQuestions.h"
#include "shell/home/Home.h"
#include "support/app/AppTest.h"

// Quiz 7 of three questions. Question N has the id N and the answers N1, which is right, and N2.
struct QuizFixture : AppTest {
  using QuizQuestions = Scripts::TriviaQuizzes::QuizQuestions;

  static QuizQuestions& Questions() { return QuizQuestions::Instance(); }
  static QString Answers(int question) { return QString("POST /trivia-quizzes/7/questions/%1/answers").arg(question); }

  // Question 2 gets the answers 21 and 22. A negative span gives a deadline that has already
  // passed.
  static QByteArray Question(int ordinal, Duration left = 10s, const QString& imageUrl = {}) {
    return QString(R"({"ordinal": %1, "deadline": "%2", "question": {"id": %1, "text": "Q%1", "imageUrl": "%3",
                       "answers": [{"id": %4, "text": "a"}, {"id": %5, "text": "b"}]}})")
        .arg(ordinal)
        .arg(DateIn(left), imageUrl)
        .arg(ordinal * 10 + 1)
        .arg(ordinal * 10 + 2)
        .toUtf8();
  }

  // The request must go out before it can be answered. The members follow a comma, so at least one
  // is needed.
  void HoldQuiz(const QByteArray& members) {
    Scripts::Homes::Home::Instance().GetQuiz();
    Reply("GET /trivia-quizzes/available", R"({"id": 7, "questionCount": 3, )" + members + "}");
  }

  void StartQuiz() {
    LaunchToHub();
    HoldQuiz(R"("userParticipationStatus": "ENROLLED")");
    Receive("TRIVIA_QUIZ_START");
  }

  void Ask(int ordinal, Duration left = 10s) { Receive("TRIVIA_QUIZ_NEW_QUESTION", Question(ordinal, left)); }

  void Reveal(int ordinal) {
    const QString answer = QString(R"({"id": %1, "question": {"id": %2}})").arg(ordinal * 10 + 1).arg(ordinal);
    Receive("TRIVIA_QUIZ_CORRECT_ANSWER", answer.toUtf8());
  }
};
