/*
 * Holds the mascot's pose and whether its tie is shown. The public methods all go through Strike,
 * which sets both values, so no tie is left over from an earlier pose.
 */
#pragma once

#include "shell/ui/ViewState.h"

namespace Scripts {

// The quiz mascot, drawn by a Bear.
class BearCircle : public QObject {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Pose { Hidden, Asking, Unhappy, Cheering };
  Q_ENUM(Pose)

  VIEW_STATE(Pose, State)
  VIEW_STATE(bool, BearTie)

 public:
  void Question(bool showTie) { Strike(Pose::Asking, showTie); }
  void Sad(bool showTie) { Strike(Pose::Unhappy, showTie); }
  void Happy(bool showTie) { Strike(Pose::Cheering, showTie); }
  void Stop() { Strike(Pose::Hidden, false); }

 private:
  void Strike(Pose pose, bool showTie) {
    State = pose;
    BearTie = showTie;
  }
};

}  // namespace Scripts
