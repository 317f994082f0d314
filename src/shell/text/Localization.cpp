/*
 * Picks one text table when constructed and answers lookups from it for as long as the object
 * lives. The device's language maps to a code, the code names a JSON file, and the fallback
 * language is tried only if that file gives no table. Translate then fills the parameters into
 * whatever text it found.
 */
#include "shell/text/Localization.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/Device.h"

namespace {

// The server knows these codes, so "by", "iw", "in" and "sh" stay although newer ones exist.
constexpr std::pair<QLocale::Language, const char*> kLanguageCodes[] = {
    {QLocale::Afrikaans, "af"},  {QLocale::Arabic, "ar"},          {QLocale::Basque, "eu"},
    {QLocale::Belarusian, "by"}, {QLocale::Bosnian, "sh"},         {QLocale::Bulgarian, "bg"},
    {QLocale::Catalan, "ca"},    {QLocale::Chinese, "zh"},         {QLocale::Croatian, "sh"},
    {QLocale::Czech, "cs"},      {QLocale::Danish, "da"},          {QLocale::Dutch, "nl"},
    {QLocale::English, "en"},    {QLocale::Estonian, "et"},        {QLocale::Faroese, "fo"},
    {QLocale::Finnish, "fi"},    {QLocale::French, "fr"},          {QLocale::German, "de"},
    {QLocale::Greek, "el"},      {QLocale::Hebrew, "iw"},          {QLocale::Hungarian, "hu"},
    {QLocale::Icelandic, "is"},  {QLocale::Indonesian, "in"},      {QLocale::Italian, "it"},
    {QLocale::Japanese, "ja"},   {QLocale::Korean, "ko"},          {QLocale::Latvian, "lv"},
    {QLocale::Lithuanian, "lt"}, {QLocale::NorwegianBokmal, "no"}, {QLocale::NorwegianNynorsk, "no"},
    {QLocale::Polish, "pl"},     {QLocale::Portuguese, "pt"},      {QLocale::Romanian, "ro"},
    {QLocale::Russian, "ru"},    {QLocale::Serbian, "sh"},         {QLocale::Slovak, "sk"},
    {QLocale::Slovenian, "sl"},  {QLocale::Spanish, "es"},         {QLocale::Swedish, "sv"},
    {QLocale::Thai, "th"},       {QLocale::Turkish, "tr"},         {QLocale::Ukrainian, "uk"},
    {QLocale::Vietnamese, "vi"},
};

}  // namespace

Localization::Localization(const QString& folder) {
  if (!LoadLocalizedText(folder, ISOCode2LetterFromSystemLanguage())) LoadLocalizedText(folder, FallbackLanguage);
}

QString Localization::ISOCode2LetterFromSystemLanguage() {
  const QLocale::Language device = Device::Instance().SystemLanguage();
  for (const auto& [language, code] : kLanguageCodes) {
    if (language == device) return code;
  }
  // A language outside the list asks for en.json first; the fallback language comes in only when
  // that file fails to load.
  return "en";
}

bool Localization::LoadLocalizedText(const QString& folder, const QString& language) {
  QFile file(folder + '/' + language + ".json");
  // A file that cannot be opened reads as empty, so missing, malformed and wrongly shaped files
  // all end at the one check for an Items array.
  const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  const QJsonValue items = QJsonDocument::fromJson(text).object().value("Items");
  if (!items.isArray()) {
    qWarning().noquote() << "Localization: Cannot find file!" << file.fileName();
    return false;
  }

  // Set only once the array is there. An empty array counts as loaded too, so it keeps the
  // fallback file from being tried.
  _language = language;
  for (const QJsonValue item : items.toArray()) {
    const QString key = item["Key"].toString();
    const QString value = item["Value"].toString();
    // The first entry of a key wins; later ones and those without a string key are only logged.
    if (key.isEmpty() || _table.contains(key)) {
      qWarning().noquote() << "Localization: loadedData" << key + '=' + value;
    } else {
      _table.insert(key, value);
    }
  }
  qInfo().noquote() << QString("Localization: '%1': Data loaded, dictionary contains: %2 entries")
                           .arg(language, QString::number(_table.size()));
  return true;
}

QString Localization::Translate(const QString& key, const QString& fallback, const TextParams& params) const {
  QString text;
  if (const auto found = _table.constFind(key); found != _table.cend()) {
    text = *found;
  } else {
    qCritical().noquote() << "Localization: Key Not Found:" + key;
    text = fallback.isNull() ? key : fallback;
  }
  // Each replacement runs over the result of the one before, and a name also matches the start of
  // a longer one: pass userId before user, or :userId turns into the value of user followed by Id.
  for (const auto& [name, value] : params) text.replace(':' + name, value);
  return text;
}
