#pragma once

#include <QJsonObject>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Config.h"
#include "platform/CredentialStore.h"

namespace QKeychain {
class Job;
}

// Keeps the secrets in the desktop's keyring, in one entry for each server, so that a token never reaches another.
// Without a keyring they last only as long as the process. Opening the keyring loads a library and makes a key
// exchange, so its jobs run on a thread of their own while the start-up goes on; everything else is on the caller's.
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
  // make runs on the keyring's thread; onFinished gets the text that a read found.
  void Run(std::function<QKeychain::Job*()> make, std::function<void(const QString&)> onFinished = {});
  void FinishPendingJobs();

  QString _service;
  QString _entry;
  QJsonObject _values;
  State _state = State::Unread;
  std::vector<Action> _afterReading;
  int _pendingJobs = 0;
  bool _hasWarned = false;
  // Answers that arrive after the store has ended find this false.
  std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
  QObject _context;
};
