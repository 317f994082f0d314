/*
 * Checks what HTTP logging writes and what it must mask. One test drives calls with personal data
 * and tokens through a logging Api and searches the captured log, another expects silence without
 * the DEV setting, and the last feeds texts straight to the masking function.
 */
#include "backend/api/ApiFixture.h"
#include "backend/rest/Redact.h"
#include "support/FakeHttpClient.h"

namespace {

using HttpLog = ApiFixture<FakeHttpClient>;

// The calls put secrets in each place they can travel: forms, queries, replies and error messages.
// GetMe runs twice, once with a refresh that is granted and once with one that is refused.
TEST_F(HttpLog, KeepsItsLinesAndHoldsNoSecret) {
  Start(api.OtpSms("+381641234567"));
  http.Reply("POST /oauth/otp-sms", R"({"message": "Too many codes for +381641234567"})", 429);
  Start(api.GetClientCredentialsOTP("+381641234567", "", "918273", "otp_sms", "read write"));
  http.Reply(kRefresh, R"({"access_token": "access-one", "refresh_token": "refresh-one"})");
  Start(api.GetMe());
  http.Reply("GET /users/me", R"({"error_description": "Access token expired: access-one"})", 401);
  http.Reply(kRefresh, kNewToken);
  http.Reply("GET /users/me", R"({"username": "ana", "tokens": 12345, "team": {"token": "hive-key"}})");
  Start(api.UpdateNotificationToken("push-key"));
  http.Reply("PUT /users/me/notifications", "", 0);
  // Left unanswered, so only the logging of the request itself is tested.
  Start(api.UpdateMyLoacation("44.8125", "20.4612"));
  Start(api.UpdateChequePaymentDetails(7, "Petar Perić", "Takovska", "10", "Zemun", "160-55-77", "0101990710006", "",
                                       "", "", "Vračar"));
  http.Reply("PUT /users/me/cheques/7", R"({"message": "Petar Perić is unknown"})", 400);
  Start(api.GetMe());
  http.Reply("GET /users/me", R"({"message": "Invalid access token: access-two"})", 401);
  http.Reply(kRefresh, R"({"error": "invalid_grant", "error_description": "Invalid refresh token: refresh-two"})", 400);

  // Short fragments catch a value that is only partly masked. The last one begins the Basic
  // credential that OperationsTest expects in the header.
  for (const char* secret : {"641234567", "918273", "access-", "refresh-", "-key", "8125", "4612", "Petar", "Takovska",
                             "Zemun", "160-55", "0101990", "Vra", "hush", "YXBw"}) {
    EXPECT_FALSE(log.Has(secret)) << secret;
  }
  // These keep the masking from going too far: "token" is hidden while the number under "tokens"
  // stays, and error lines keep their status and wording.
  for (const char* line :
       {"send on threadId:", R"(HTTP: https://api.test/users/me :: {"team":{"token":"***"},"tokens":12345,)",
        "HTTP ERROR https://api.test/oauth/otp-sms :: 429 Too many codes for ***",
        "Empty response: Connection refused url: https://api.test/users/me/notifications?token=***&platform=android",
        "RetryWithAuthIfNeeded: Invalid access token: ***", "401 Invalid access token: ***",
        "REQUEST NEW TOKEN BY REFRESH TOKEN", "refreshtoken error {invalid_grant}", "CLEAR ACCESS TOKEN"}) {
    EXPECT_TRUE(log.Has(line)) << line;
  }
  EXPECT_EQ(http.Level, HttpClient::LogLevel::Information);
}

TEST(HttpLogInProduction, IsOffWhateverTheConfigurationSays) {
  const LogCapture log;
  FakeHttpClient http;
  FakeShell shell;
  // Logging is asked for but no ENV is given, and that alone must keep both the log and the
  // client's level empty.
  Api api({.ApiUrl = "https://api.test", .logHttpResponse = true}, http, shell);
  const Subscription call = api.GetMe().Subscribe([] {}, {});
  http.Reply("GET /users/me", "", 500);
  EXPECT_TRUE(log.Lines().isEmpty());
  EXPECT_FALSE(http.Level);
}

TEST(Redact, MasksSecretsInFreeTextAndLeavesTheRest) {
  // Covers JSON cut off inside a value, which has to be masked without a closing quote. The last
  // case must pass unchanged, though its quiz id and timestamp are full of digits.
  const std::pair<const char*, const char*> cases[] = {
      {"Authorization failed for Bearer a.b-c", "Authorization failed for Bearer ***"},
      {"GET /a?otp=12&page=3", "GET /a?otp=***&page=3"},
      {R"({"id":1,"fullName":"Ana Ilić","access_token":"cut o)", R"({"id":1,"fullName":"***","access_token":"***)"},
      {"join team-chat:hive", "join team-chat:***"},
      {"Kod 4821 je poslat na +381 64 123-4567, a@b.rs", "Kod *** je poslat na ***, ***"},
      {"at 44.8125,20.4612", "at ***,***"},
      {"trivia-quiz:12345 at 2026-03-07T12:00:00.1234Z", "trivia-quiz:12345 at 2026-03-07T12:00:00.1234Z"}};
  for (const auto& [text, masked] : cases) EXPECT_EQ(Redact::Text(text), masked);
}

}  // namespace
