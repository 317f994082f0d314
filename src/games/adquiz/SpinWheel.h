#pragma once

#include "platform/Subscription.h"
#include "shell/ui/Rows.h"

// A wheel of equal slices under a pointer at the top. It ticks as they pass, and stops on one drawn by weight.
class SpinWheel : public QObject {
  Q_OBJECT
  QML_SCREEN
  // Degrees clockwise. At 0 the pointer is on the middle of the first slice, and the others follow clockwise.
  VIEW_STATE(double, Angle)
  VIEW_STATE(int, UnderPointer)
  VIEW_PART(RowModel, Slices)

 public:
  struct Slice {
    QString Text;
    int Weight = 0;
  };

  SpinWheel();

  void SetSlices(std::vector<Slice> slices);
  // Whether any slice has a weight. Without one the wheel does not spin.
  bool CanSpin() const;
  // The speed is in degrees a second.
  void Spin(int fullTurns, double speed, Action onStopped);
  // Where it stands, without a result.
  void Halt() { _frames.Dispose(); }

  Rows<Slice> Slices;

 private:
  int Draw() const;
  void TurnTo(double angle);

  Subscription _frames;
};
