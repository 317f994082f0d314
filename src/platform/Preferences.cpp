#include "platform/Preferences.h"

Preferences::Preferences(const QString& file) : _settings(file, QSettings::IniFormat) {}

bool Preferences::HasKey(const QString& key) const { return _settings.contains(key); }

int Preferences::GetInt(const QString& key, int absent) const { return _settings.value(key, absent).toInt(); }

QString Preferences::GetString(const QString& key) const { return _settings.value(key).toString(); }

void Preferences::Set(const QString& key, const QVariant& value) {
  // Each write waits for the disk, and several callers store again what is there already, such as a flag at each
  // start. The file keeps text, so an equal text is an equal value.
  const bool isPlain = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::QString;
  if (isPlain && _settings.contains(key) && _settings.value(key).toString() == value.toString()) return;
  _settings.setValue(key, value);
  _settings.sync();
}

int Preferences::Increment(const QString& key) {
  const int count = GetInt(key) + 1;
  Set(key, count);
  return count;
}

void Preferences::DeleteAll() {
  _settings.clear();
  _settings.sync();
}
