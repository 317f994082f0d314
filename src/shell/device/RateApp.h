#pragma once

#include "platform/Config.h"
#include "platform/Service.h"
#include "platform/Time.h"
#include "shell/ui/Screen.h"

// Asks for a store rating after a good moment, but not too often.
class RateApp : public Screen, public Service<RateApp> {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Type { Diamonds, Cheques, Vouchers, Challenges, Notification };

  explicit RateApp(const Config& config);

  void Open(Type type);
  Q_INVOKABLE void Rate_OnClick();
  Q_INVOKABLE void NotNow_OnClick();

 private:
  bool IsDue() const;
  QString DeclinedKey() const;

  const Config& _config;
  Type _currentType = Type::Diamonds;
  Instant _showedAt = kEarliest;
};
