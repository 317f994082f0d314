/*
 * Checks how a table of texts is picked for the device's language and how a key becomes text,
 * using small JSON files in a temporary folder, and then checks the layout of the app's Serbian
 * file. The tests put the files and the device's language in place before they construct a
 * Localization, and read its messages from the captured log.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "shell/text/Localization.h"
#include "support/FakeDevice.h"
#include "support/LogCapture.h"
#include "support/Testing.h"

namespace {

struct LocalizationTest : testing::Test {
  void Write(const QString& language, const QByteArray& text) {
    QFile file(folder.filePath(language + ".json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  LogCapture log;
  FakeDevice device;
  QTemporaryDir folder;
};

TEST_F(LocalizationTest, LoadsTheDeviceLanguageOrElseSerbian) {
  // The value repeats the language code, so a translation tells which file it came from.
  for (const QByteArray code : {"sr", "en", "iw"}) Write(code, R"({"Items":[{"Key":"k","Value":")" + code + "\"}]}");
  // Cut JSON, and Items that is no array, are both passed over: German and French end at sr.
  Write("de", R"({"Items":[{"Key":"k","Value":"cut)");
  Write("fr", R"({"Items":7})");
  const std::pair<QLocale::Language, QString> cases[] = {{QLocale::Hebrew, "iw"},
                                                         {QLocale::Hindi, "en"},
                                                         {QLocale::Serbian, "sr"},
                                                         {QLocale::German, "sr"},
                                                         {QLocale::French, "sr"}};
  for (const auto& [language, code] : cases) {
    device.Language = language;
    const Localization texts(folder.path());
    EXPECT_EQ(texts.LoadedLaguage(), code) << language;
    EXPECT_EQ(texts.Translate("k"), code) << language;
  }
  EXPECT_TRUE(log.Has("Localization: Cannot find file! " + folder.filePath("sh.json")));
}

TEST_F(LocalizationTest, WithoutAFileEveryLookupFallsBack) {
  const Localization texts(folder.path());
  EXPECT_EQ(texts.LoadedLaguage(), "");
  EXPECT_EQ(texts.Translate("missing"), "missing");
  // An empty fallback is kept as given; only leaving it out returns the key.
  EXPECT_EQ(texts.Translate("missing", ""), "");
  EXPECT_EQ(texts.Translate("missing", ":n left", {{"n", "3"}}), "3 left");
  EXPECT_TRUE(log.Has("Localization: Key Not Found:missing"));
}

TEST_F(LocalizationTest, KeepsTheFirstValueOfAKeyAndFillsItsParameters) {
  // The second k is logged and dropped, and the item without a key is not counted, which leaves 1
  // entry. Parameter names are matched by case, so :Count stays.
  Write("sr", R"({"Items":[{"Key":"k","Value":"Još :count, :count, :Count"},{"Key":"k","Value":"x"},{"Value":"y"}]})");
  const Localization texts(folder.path());
  EXPECT_EQ(texts.Translate("k", "fallback", {{"other", "1"}, {"count", "2"}}), "Još 2, 2, :Count");
  EXPECT_TRUE(log.Has("Localization: loadedData k=x"));
  EXPECT_TRUE(log.Has("Localization: 'sr': Data loaded, dictionary contains: 1 entries"));
}

// One item a line, in order, is what keeps merges of this file simple.
TEST(SerbianTexts, AreOneItemALineSortedAndUnique) {
  QFile file(SourcePath("assets/Localization/sr.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  QJsonParseError error;
  const QJsonArray items = QJsonDocument::fromJson(text, &error).object().value("Items").toArray();
  // A parse error ends here too, since it leaves no items; its line is the number of newlines
  // before the offset, plus one.
  ASSERT_FALSE(items.isEmpty()) << error.errorString() << " in line " << text.left(error.offset).count('\n') + 1;
  EXPECT_EQ(QString(text).split('\n').filter("\"Key\"").filter("\"Value\"").size(), items.size());

  QString previous;
  for (const QJsonValue item : items) {
    const QString key = item["Key"].toString();
    // Strictly less proves order and uniqueness at once, and refuses an empty key, as previous
    // starts empty.
    EXPECT_LT(previous, key);
    EXPECT_NE(item["Value"].toString(), "") << key;
    previous = key;
  }
}

}  // namespace
