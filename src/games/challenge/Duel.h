#pragma once

#include "backend/model/Challenge.h"

namespace Scripts::Challenges {

// A challenge as the current user sees it.
struct Duel {
  enum class Outcome { Pending, Win, Lose, Tie };

  struct Side {
    // For a view: "present", "username", "avatarUrl", "correct", "time" (empty unless correct) and "balance".
    QVariantMap Present() const;

    std::optional<Model::User> User;
    bool Correct = false;
    Duration Time{};
    int Balance = 0;
  };

  explicit Duel(const Model::Challenge& challenge);

  // "Pending", "Win", "Lose" or "Tie".
  QString OutcomeName() const;

  Side Mine;
  Side Opponent;
  Outcome Result = Outcome::Lose;
};

// Whether the server offers 1-on-1 challenges at all.
bool IsChallengeAccessible();

}  // namespace Scripts::Challenges
