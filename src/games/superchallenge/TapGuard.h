#pragma once

#include "platform/Time.h"

namespace Scripts::SuperChallenges {

// Notices a player who drums on the screen to hit an answer the moment it can be chosen.
class TapGuard {
 public:
  static constexpr int ClickPreventLimit = 3;
  static constexpr Duration ClickPreventInterval = 1s;

  // True for the tap that is one too many.
  bool Trips(Instant now);

 private:
  Instant _windowStart = kEarliest;
  int _taps = 0;
};

}  // namespace Scripts::SuperChallenges
