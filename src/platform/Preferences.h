#pragma once

#include <QSettings>
#include <QThread>
#include <QVariantMap>
#include <functional>

#include "platform/Service.h"

// The few choices that outlive the process. Never for secrets. Reads come from a copy in memory. Every change goes to
// the file at once, in order, on a thread of its own, since each write waits for the disk; the store ends only once
// its writes are done.
class Preferences : public Service<Preferences> {
 public:
  explicit Preferences(const QString& file);
  ~Preferences();

  bool HasKey(const QString& key) const { return _values.contains(key); }
  int GetInt(const QString& key, int absent = 0) const { return _values.value(key, absent).toInt(); }
  QString GetString(const QString& key) const { return _values.value(key).toString(); }
  void Set(const QString& key, const QVariant& value);
  // Adds one to a counter and returns it.
  int Increment(const QString& key);
  void DeleteAll();

 private:
  void Save(std::function<void(QSettings&)> change);

  QVariantMap _values;
  QThread _disk;
  // Live on _disk.
  QSettings* _file;
  bool _unsaved = false;
};
