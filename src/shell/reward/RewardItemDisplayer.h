#pragma once

#include "shell/ui/ViewState.h"

// The counter that a reward flies into: the wizard's tally if there is one, else a balance of the user.
class RewardItemDisplayer : public QObject {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Type { TOKENS, DIAMONDS };
  Q_ENUM(Type)

  VIEW_STATE(Type, ItemType)
  VIEW_STATE(QString, ItemDisplay)

 public:
  explicit RewardItemDisplayer(Type type);

  void AddItem(int quantity);
  // For when the counter comes into sight: another one may have added to the balance, which raises no event.
  Q_INVOKABLE void Refresh();

 private:
  // Null while there is no user.
  qint64* Balance() const;
};
