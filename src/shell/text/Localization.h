#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "platform/Service.h"

// Name and value of each ":name" in a text, replaced in this order.
using TextParams = std::vector<std::pair<QString, QString>>;

// The app's built-in texts, in the device's language if there is a file for it. Texts of the server never come here.
class Localization : public Service<Localization> {
 public:
  static inline const QString FallbackLanguage = "sr";

  explicit Localization(const QString& folder = ":/Localization");

  static QString ISOCode2LetterFromSystemLanguage();

  // Loading has ended, with or without a table, once the constructor returns.
  bool IsReady() const { return true; }
  // Empty when no file could be loaded.
  const QString& LoadedLaguage() const { return _language; }

  // A missing key gives the fallback, even an empty one; only a null fallback gives the key itself.
  QString Translate(const QString& key, const QString& fallback = {}, const TextParams& params = {}) const;

 private:
  bool LoadLocalizedText(const QString& folder, const QString& language);

  QString _language;
  QHash<QString, QString> _table;
};
