#pragma once

#include <QJsonObject>
#include <QObject>
#include <vector>

#include "platform/Config.h"
#include "platform/CredentialStore.h"

namespace QKeychain {
class Job;
}

// Keeps the secrets in the desktop's keyring, in one entry for each server, so that a token never reaches another.
// Without a keyring they last only as long as the process.
class KeychainCredentialStore final : public CredentialStore {
 public:
  explicit KeychainCredentialStore(const Config& config);
  ~KeychainCredentialStore() override;

  void Prepare(Action onReady) override;
  QString Get(const QString& key) const override { return _values[key].toString(); }
  void Set(const QString& key, const QString& value) override;
  void Remove(const QString& key) override;

 private:
  enum class State { Unread, Reading, Ready };

  void Change(const Action& edit);
  void Write();
  void Run(QKeychain::Job* job, const Action& onFinished = {});
  void FinishPendingJobs();

  QString _service;
  QString _entry;
  QJsonObject _values;
  State _state = State::Unread;
  std::vector<Action> _afterReading;
  int _pendingJobs = 0;
  bool _hasWarned = false;
  QObject _context;
};
