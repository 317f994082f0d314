#pragma once

#include "backend/api/IShell.h"

// The shell as the backend sees it.
class Shell final : public IShell {
 public:
  QString AppVersion() const override;
  QString LoadedLanguage() const override;
  QString SocketUrl() const override;

  QString Translate(const QString& key, const QString& fallback) const override;
  void OpenNotice(const Notice& notice) override;
  void OpenLoader() override;
  void CloseLoader() override;
  void OpenConnectionError() override;
  void CloseConnectionError() override;
  void RecordEvent(const QString& name, const QString& parameter, qint64 value) override;
  void LoadScene(const QString& name) override;
};
