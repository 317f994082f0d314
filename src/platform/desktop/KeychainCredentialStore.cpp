#include "platform/desktop/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QThread>
#include <QTimer>

#include "platform/Time.h"

constexpr auto kLongestWaitAtExit = 5s;

namespace {

// QtKeychain runs its jobs one at a time, in order, and each deletes itself. One thread serves every store, so that
// this order holds for the whole process. It ends with the application.
QObject& KeyringThread() {
  static QObject* const context = [] {
    static QThread thread;
    thread.setObjectName("Keyring");
    auto* onThread = new QObject;
    onThread->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, onThread, &QObject::deleteLater);
    thread.start();
    qAddPostRoutine([] {
      thread.quit();
      thread.wait();
    });
    return onThread;
  }();
  return *context;
}

}  // namespace

KeychainCredentialStore::KeychainCredentialStore(const Config& config)
    : _service(config.PackageIdentifier), _entry(config.ApiUrl) {
  // Waiting runs the event loop, which is safest while the rest of the app still stands.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &_context,
                   [this] { FinishPendingJobs(); });
}

KeychainCredentialStore::~KeychainCredentialStore() {
  FinishPendingJobs();
  *_isAlive = false;
}

void KeychainCredentialStore::Prepare(Action onReady) {
  if (_state == State::Ready) return QTimer::singleShot(0, &_context, std::move(onReady));
  _afterReading.push_back(std::move(onReady));
  if (std::exchange(_state, State::Reading) == State::Reading) return;

  Run([service = _service] { return new QKeychain::ReadPasswordJob(service); },
      [this](const QString& text) {
        _values = QJsonDocument::fromJson(text.toUtf8()).object();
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
  if (_values.isEmpty()) return Run([service = _service] { return new QKeychain::DeletePasswordJob(service); });
  Run([service = _service, text = QJsonDocument(_values).toJson(QJsonDocument::Compact)] {
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setTextData(text);
    return job;
  });
}

void KeychainCredentialStore::Run(std::function<QKeychain::Job*()> make,
                                  std::function<void(const QString&)> onFinished) {
  ++_pendingJobs;
  const auto answer = [this, isAlive = _isAlive, onFinished = std::move(onFinished)](
                          const QString& text, bool hasFailed, const QString& error) {
    if (!*isAlive) return;
    --_pendingJobs;
    if (hasFailed && !std::exchange(_hasWarned, true)) {
      qWarning("No usable keyring, so the sign-in is kept in memory only: %s", qUtf8Printable(error));
    }
    if (onFinished) onFinished(text);
  };
  QObject& keyring = KeyringThread();
  QMetaObject::invokeMethod(&keyring, [&keyring, make = std::move(make), entry = _entry, answer] {
    QKeychain::Job* job = make();
    QObject::connect(job, &QKeychain::Job::finished, &keyring, [job, answer] {
      const auto* read = qobject_cast<const QKeychain::ReadPasswordJob*>(job);
      const bool hasFailed = job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound;
      // The application outlives every store, so the answer can always be posted to it.
      QMetaObject::invokeMethod(QCoreApplication::instance(),
                                [answer, text = read ? read->textData() : QString(), hasFailed,
                                 error = job->errorString()] { answer(text, hasFailed, error); });
    });
    job->setKey(entry);
    job->start();
  });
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
