/*
 * Stands between the backend and a test: the backend reads the version, language and socket
 * address from fields the test may set beforehand, and its requests leave traces in the other
 * fields, in call order where these are lists.
 */
#pragma once

#include <QStringList>
#include <vector>

#include "backend/api/IShell.h"

// Records what the backend asks of the shell. Every text is its fallback.
struct FakeShell final : IShell {
  QString AppVersion() const override { return Version; }
  QString LoadedLanguage() const override { return Language; }
  QString SocketUrl() const override { return Socket; }

  QString Translate(const QString&, const QString& fallback) const override { return fallback; }
  void OpenNotice(const Notice& notice) override { Notices.push_back(notice); }
  void OpenLoader() override { ++Loaders; }
  void CloseLoader() override { --Loaders; }
  void OpenConnectionError() override { ShowsConnectionError = true; }
  void CloseConnectionError() override { ShowsConnectionError = false; }
  void RecordEvent(const QString& name, const QString& parameter, qint64 value) override {
    // For example, name "bid", parameter "amount" and value 5 give "bid amount=5".
    Events.append(QString("%1 %2=%3").arg(name, parameter).arg(value));
  }
  void LoadScene(const QString& name) override { Scenes.append(name); }

  QString Version = "1.2.3";
  QString Language = "sr";
  QString Socket;
  std::vector<Notice> Notices;
  // Opened less closed: 0 when balanced, negative after one close too many.
  int Loaders = 0;
  // A flag, not a count: one close undoes several opens.
  bool ShowsConnectionError = false;
  QStringList Events;
  QStringList Scenes;
};
