#pragma once

#include <QSettings>

#include "platform/Service.h"

// The few choices that outlive the process. Every change is saved at once. Never for secrets.
class Preferences : public Service<Preferences> {
 public:
  explicit Preferences(const QString& file);

  bool HasKey(const QString& key) const;
  int GetInt(const QString& key, int absent = 0) const;
  QString GetString(const QString& key) const;
  void Set(const QString& key, const QVariant& value);
  // Adds one to a counter and returns it.
  int Increment(const QString& key);
  void DeleteAll();

 private:
  QSettings _settings;
};
