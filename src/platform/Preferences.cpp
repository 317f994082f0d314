#include "platform/Preferences.h"

Preferences::Preferences(const QString& file) : _file(new QSettings(file, QSettings::IniFormat)) {
  for (const QString& key : _file->allKeys()) _values.insert(key, _file->value(key));
  _file->moveToThread(&_disk);
  QObject::connect(&_disk, &QThread::finished, _file, &QObject::deleteLater);
  _disk.setObjectName("Preferences");
  _disk.start();
}

Preferences::~Preferences() {
  // The thread drops what is still queued when it ends, so it first works through it.
  QMetaObject::invokeMethod(
      _file, [] {}, Qt::BlockingQueuedConnection);
  _disk.quit();
  _disk.wait();
}

void Preferences::Set(const QString& key, const QVariant& value) {
  // Several callers store again what is there already, such as a flag at each start. The file keeps text, so an equal
  // text is an equal value.
  const bool isPlain = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::QString;
  if (isPlain && _values.contains(key) && _values.value(key).toString() == value.toString()) return;
  _values.insert(key, value);
  Save([key, value](QSettings& file) { file.setValue(key, value); });
}

int Preferences::Increment(const QString& key) {
  const int count = GetInt(key) + 1;
  Set(key, count);
  return count;
}

void Preferences::DeleteAll() {
  _values.clear();
  Save([](QSettings& file) { file.clear(); });
}

void Preferences::Save(std::function<void(QSettings&)> change) {
  QMetaObject::invokeMethod(_file, [this, change = std::move(change)] {
    change(*_file);
    _file->sync();
    // The app goes on with the copy in memory; the file, if there was one, stays as it was, since it is replaced
    // whole or not at all. Said once, since every later write would fail alike.
    if (_file->status() != QSettings::NoError && !_unsaved) {
      _unsaved = true;
      qWarning().noquote() << "Preferences could not be saved to" << _file->fileName()
                           << "- choices made now last only until the app ends";
    }
  });
}
