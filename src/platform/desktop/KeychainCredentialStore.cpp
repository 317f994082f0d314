#include "platform/desktop/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTimer>

#include "platform/Time.h"

constexpr auto kLongestWaitAtExit = 5s;

KeychainCredentialStore::KeychainCredentialStore(const Config& config)
    : _service(config.PackageIdentifier), _entry(config.ApiUrl) {
  // Waiting runs the event loop, which is safest while the rest of the app still stands.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &_context,
                   [this] { FinishPendingJobs(); });
}

KeychainCredentialStore::~KeychainCredentialStore() { FinishPendingJobs(); }

void KeychainCredentialStore::Prepare(Action onReady) {
  if (_state == State::Ready) return QTimer::singleShot(0, &_context, std::move(onReady));
  _afterReading.push_back(std::move(onReady));
  if (std::exchange(_state, State::Reading) == State::Reading) return;

  auto* job = new QKeychain::ReadPasswordJob(_service);
  Run(job, [this, job] {
    _values = QJsonDocument::fromJson(job->textData().toUtf8()).object();
    _state = State::Ready;
    for (const Action& action : std::exchange(_afterReading, {})) action();
  });
}

void KeychainCredentialStore::Set(const QString& key, const QString& value) {
  Change([this, key, value] { _values[key] = value; });
}

void KeychainCredentialStore::Remove(const QString& key) {
  Change([this, key] { _values.remove(key); });
}

void KeychainCredentialStore::Change(const Action& edit) {
  edit();
  if (_state == State::Ready) return Write();
  // Reading replaces the copy, so the edit is made again on top of it.
  Prepare([this, edit] { Change(edit); });
}

void KeychainCredentialStore::Write() {
  if (_values.isEmpty()) return Run(new QKeychain::DeletePasswordJob(_service));
  auto* job = new QKeychain::WritePasswordJob(_service);
  job->setTextData(QJsonDocument(_values).toJson(QJsonDocument::Compact));
  Run(job);
}

// QtKeychain runs its jobs one at a time, in order, and each deletes itself.
void KeychainCredentialStore::Run(QKeychain::Job* job, const Action& onFinished) {
  ++_pendingJobs;
  QObject::connect(job, &QKeychain::Job::finished, &_context, [this, job, onFinished] {
    --_pendingJobs;
    const bool hasFailed = job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound;
    if (hasFailed && !std::exchange(_hasWarned, true)) {
      qWarning("No usable keyring, so the sign-in is kept in memory only: %s", qUtf8Printable(job->errorString()));
    }
    if (onFinished) onFinished();
  });
  job->setKey(_entry);
  job->start();
}

// A player who logs out and quits at once must not be signed in at the next start.
void KeychainCredentialStore::FinishPendingJobs() {
  QTimer patience;
  patience.setSingleShot(true);
  patience.start(kLongestWaitAtExit);
  while (_pendingJobs > 0 && patience.isActive()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
  }
}
