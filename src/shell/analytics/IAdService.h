#pragma once

#include <map>

#include "platform/Config.h"
#include "platform/Subscription.h"

// The full-screen ads of one network, one for each slot.
class IAdService {
 public:
  virtual ~IAdService() = default;

  // The first token of a slot holds.
  virtual void AddToken(Config::AdType type, const QString& token) = 0;
  virtual void Init() = 0;
  // Replaces the slot's ad. Fails at once while the network is not initialised.
  virtual void Load(Config::AdType type, Action loaded, Action failed) = 0;
  virtual bool Ready(Config::AdType type) const = 0;
  // Throws std::logic_error unless the slot is ready.
  virtual void Show(Config::AdType type, Action finished) = 0;
  virtual void Destroy(Config::AdType type) = 0;

  // The network's ad unit or zone of each slot.
  std::map<Config::AdType, QString> tokens;
  // Those of the latest Load and Show.
  Action onLoaded;
  Action onFailed;
  Action onFinished;
};
