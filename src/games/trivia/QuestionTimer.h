#pragma once

#include "shell/ui/Countdown.h"
#include "shell/ui/ViewState.h"

namespace Scripts::TriviaQuizzes {

// The time left to a question's deadline, on the server's clock.
class QuestionTimer : public QObject {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, Text)
  // From 1 to 0.
  VIEW_STATE(double, Fill)
  VIEW_STATE(bool, IsRed)

 public:
  // A deadline that has passed shows 0 and raises nothing.
  void Start(Instant deadline);
  void Stop() { _countdown.Stop(); }

 signals:
  // At each new number of the last seconds.
  void Beat();
  void Ended();

 private:
  void Draw(Duration left, Duration total);

  Countdown _countdown;
};

}  // namespace Scripts::TriviaQuizzes
