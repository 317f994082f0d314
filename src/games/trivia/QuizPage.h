/*
 * Holds the state that the lobby view reads and the actions it can call. RenderCurrent turns the
 * hub's quiz into that state, and Open, the hub's updates and the countdown go through it.
 */
#pragma once

#include <QColor>

#include "backend/model/Quiz.h"
#include "platform/Service.h"
#include "shell/ui/Countdown.h"
#include "shell/ui/InfoPage.h"

namespace Scripts::TriviaQuizzes {

// The lobby of the hub's current quiz.
class QuizPage : public Screen, public Service<QuizPage> {
  Q_OBJECT
  QML_SCREEN

 public:
  // NoQuiz stands for a missing quiz. The others follow from the player's status and the network
  // time.
  enum class Phase { NoQuiz, Wait, Apply, Applied, Start };
  Q_ENUM(Phase)

  VIEW_STATE(Phase, Shown)
  VIEW_STATE(QString, Timer)
  VIEW_STATE(QString, Award)
  VIEW_STATE(QString, Price)
  VIEW_STATE(bool, HasPrice)
  // Empty without a domain.
  VIEW_STATE(QString, DomainText)
  // Transparent unless the domain has a colour.
  VIEW_STATE(QColor, DomainColor)
  VIEW_STATE(QString, InfoText)
  VIEW_STATE(bool, ApplyTutorial)
  VIEW_STATE(bool, JokerInfo)

 public:
  QuizPage();

  // With `load` the quiz is fetched again.
  void Open(bool load = true);
  void RenderCurrent();

  Q_INVOKABLE void Apply_OnClick();
  Q_INVOKABLE void Info_OnClick();
  Q_INVOKABLE void About_OnClick() { InfoPopup.Open(); }
  Q_INVOKABLE void JokerInfo_OnClick(bool state);
  Q_INVOKABLE void JokerInfoToggle_OnClick() { JokerInfo = !JokerInfo; }
  Q_INVOKABLE void JokerInfoBuy_OnClick();

  InfoPage QuizInfoPopup{"quiz_rules_standard", "trophy"};
  InfoPage InfoPopup{"quiz_info", "quiz"};

 private:
  void OnHidden() override;
  void RenderQuiz(const Model::TriviaQuiz& quiz);
  void OnApplied();

  Countdown _countdown;
  Subscription _awake;
  // Raised from the tap on apply until its reply, so that one application is under way at a time.
  bool _isApplying = false;
};

}  // namespace Scripts::TriviaQuizzes
