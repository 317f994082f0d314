#pragma once

#include <QString>

#include "platform/Subscription.h"

// What the backend needs of the shell above it. Main thread only.
class IShell {
 public:
  enum class NoticeKind { Error, Warning, Info };

  // A popup with one button. The popup closes before OnButton, which may be empty, runs.
  struct Notice {
    QString Key;
    QString Title;
    QString Text;
    NoticeKind Kind = NoticeKind::Error;
    QString ButtonText;
    Action OnButton;
  };

  virtual ~IShell() = default;

  // Both are empty while unknown.
  virtual QString AppVersion() const = 0;
  virtual QString LoadedLanguage() const = 0;
  // Null until the server's configuration has named one.
  virtual QString SocketUrl() const = 0;

  virtual QString Translate(const QString& key, const QString& fallback) const = 0;
  virtual void OpenNotice(const Notice& notice) = 0;
  virtual void OpenLoader() = 0;
  virtual void CloseLoader() = 0;
  virtual void OpenConnectionError() = 0;
  virtual void CloseConnectionError() = 0;
  virtual void RecordEvent(const QString& name, const QString& parameter, qint64 value) = 0;
  // Loading "App" restarts the shell.
  virtual void LoadScene(const QString& name) = 0;
};
