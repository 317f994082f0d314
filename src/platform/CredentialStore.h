#pragma once

#include <QString>

#include "platform/Service.h"
#include "platform/Subscription.h"

// Secrets that outlive the process. Reads come from a copy in memory; changes reach the device's store in order.
class CredentialStore : public Service<CredentialStore> {
 public:
  virtual ~CredentialStore() = default;

  // Fills the copy on the first call. onReady always runs later, never inside this call.
  virtual void Prepare(Action onReady) = 0;

  // Null when there is none.
  virtual QString Get(const QString& key) const = 0;
  virtual void Set(const QString& key, const QString& value) = 0;
  virtual void Remove(const QString& key) = 0;
};
