/*
 * Keeps credentials in a map that a test can fill or read directly.
 */
#pragma once

#include <QMap>

#include "platform/Clock.h"
#include "platform/CredentialStore.h"

struct FakeCredentialStore final : CredentialStore {
  /* With FakeClock, onReady waits for the next Advance instead of running inside Prepare. */
  void Prepare(Action onReady) override { Clock::Instance().Post(std::move(onReady)); }
  QString Get(const QString& key) const override { return Values.value(key); }
  void Set(const QString& key, const QString& value) override { Values[key] = value; }
  void Remove(const QString& key) override { Values.remove(key); }

  QMap<QString, QString> Values;
};
