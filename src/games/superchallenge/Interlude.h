#pragma once

#include "backend/model/Challenge.h"
#include "shell/ui/Screen.h"

namespace Scripts::SuperChallenges {

// The host's words around the question. They stay until the question or the end.
class Interlude : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, InterludeText)

 public:
  Interlude() : Screen("SuperChallenge/InterludeView", Look::Page, Layer::Game) {}

  void Open(const Model::SuperChallengeInterlude& data) {
    InterludeText = data.Text;
    Show();
  }
};

}  // namespace Scripts::SuperChallenges
