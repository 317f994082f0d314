/*
 * Writes small JSON texts to a temporary file, loads them as a Config and checks the defaults, the
 * accepted forms and the message for each kind of mistake.
 */
#include <QTemporaryFile>

#include "platform/Config.h"
#include "support/Testing.h"

namespace {

Config LoadText(const QByteArray& text) {
  QTemporaryFile file;
  file.open();
  file.write(text);
  // Closing writes out what is buffered, so that Load, which opens the file by its name, finds the
  // whole text. The file is deleted when this function returns.
  file.close();
  return Config::Load(file.fileName());
}

}  // namespace

TEST(Config, IsProductionWithoutACredentialUnlessTheFileSaysOtherwise) {
  const Config bare = LoadText(R"({"ApiUrl": "https://api.example"})");
  EXPECT_TRUE(bare.IsProduction());
  EXPECT_EQ(bare.client_secret, "");

  const Config full = LoadText(R"({"ApiUrl": "http://a", "ENV": "DEV", "client_secret": "s",
                                   "AdTokens": [{"AdType": "Challenge", "AdMobAndroidToken": "unit"}]})");
  EXPECT_EQ(full.ENV, Config::Environment::DEV);
  EXPECT_EQ(full.client_secret, "s");
  EXPECT_EQ(full.AdTokens.at(0).AdType, Config::AdType::Challenge);

  // These differ from the refused cases below by little: plain http is accepted in DEV and TEST,
  // and an AdTokens entry may be an empty object.
  for (const char* taken :
       {R"({"ApiUrl": "https://a", "ENV": "PRODUCTION"})", R"({"ApiUrl": "http://a", "ENV": "DEV"})",
        R"({"ApiUrl": "http://a", "ENV": "TEST", "TestDeviceIds": ["d"], "AdTokens": [{}]})"}) {
    EXPECT_NO_THROW(LoadText(taken)) << taken;
  }
}

TEST(Config, SaysWhatIsWrongWithAFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not JSON"},
      {"[]", "not a JSON object"},
      {"{}", "ApiUrl"},
      {R"({"ApiUrl": "api.example"})", "ApiUrl"},
      {R"({"ApiUrl": "http://a", "ENV": "prod"})", "ENV must be one of"},
      {R"({"ApiUrl": "http://a", "logHttpResponse": "yes"})", "logHttpResponse"},
      {R"({"ApiUrl": "http://a", "ENV": "PRODUCTION"})", "ApiUrl must be an https address in PRODUCTION"},
      {R"({"ApiUrl": "http://a"})", "ApiUrl must be an https address in PRODUCTION"},
      {R"({"ApiUrl": "https://a", "AdTokens": [5]})", "AdTokens must be a list of objects"},
      {R"({"ApiUrl": "https://a", "TestDeviceIds": ["d", 1]})", "TestDeviceIds must be a list of texts"},
  };
  for (const auto& wrong : cases) {
    EXPECT_THAT([&] { LoadText(wrong.first); },
                testing::ThrowsMessage<Config::Invalid>(testing::HasSubstr(wrong.second)));
  }
  // A missing file is reported with the same exception type as a malformed one, so a caller needs
  // one handler.
  EXPECT_THROW(Config::Load("no-such-file.json"), Config::Invalid);
}
