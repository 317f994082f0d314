/*
 * Shows an intro, an outro or an interlude on one page. The public overloads of Open pick the
 * panel from the type of the data, and the private one fills the page, shows it and then emits
 * opened.
 */
#pragma once

#include "backend/model/Quiz.h"
#include "shell/ui/Screen.h"

namespace Scripts::TriviaQuizzes {

// What the host says between questions. It stays until it is closed.
class QuizBreakInfo : public Screen {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Panel { Intro, Outro, Interlude };
  Q_ENUM(Panel)

  VIEW_STATE(Panel, Shown)
  // Rich text.
  VIEW_STATE(QString, Text)

 public:
  QuizBreakInfo() : Screen("Trivia/QuizBreakInfoView", Look::Page, Layer::Game) {}

  void Open(const Model::TriviaQuizQuestionIntro& data) { Open(Panel::Intro, data.Text); }
  void Open(const Model::TriviaQuizQuestionOutro& data) { Open(Panel::Outro, data.Text); }
  void Open(const Model::TriviaQuizInterlude& data) { Open(Panel::Interlude, data.Text); }

 signals:
  void opened();

 private:
  void Open(Panel panel, const QString& text) {
    // Set before Show, so the page does not appear with the previous text.
    Shown = panel;
    Text = text;
    Show();
    emit opened();
  }
};

}  // namespace Scripts::TriviaQuizzes
