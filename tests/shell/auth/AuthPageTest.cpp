/*
 * Walks the sign-in page from phone number and code over name and demo to the birth year, with
 * most server replies given by hand. The fixture patches configuration and user before a test
 * launches the app, and AskForCode and ReachCodeStep fill in the phone form for the tests that
 * begin later. A test then answers requests with Reply, moves time with Time.Advance, and reads
 * the result from the active step, the open popup and the recorded requests. Next presses twice,
 * so a count of requests also shows that the second press sent nothing.
 */
#include <thread>

#include "backend/signin/UserDataManager.h"
#include "platform/desktop/LocalPhoneServices.h"
#include "shell/app/SceneLoader.h"
#include "shell/auth/AuthPage.h"
#include "support/app/AppTest.h"

using Scripts::Auth::AuthPage;
using Steps = AuthPage::Steps;

constexpr auto kToken = R"({"access_token": "fresh", "refresh_token": "again"})";

struct Wizard : AppTest {
  Wizard() {
    // PT30S is the wait that the resend test splits into 29 s and 1 s. The 45 tokens are the gift
    // that, with 50 from the demo, make the 95 of the last test.
    PatchConfig(R"({"msisdnVerificationCodeResendInterval": "PT30S", "registrationBirthYearGiftTokens": 45})");
    PatchMe(R"({"username": null, "state": "UNREGISTERED"})");
    // A standing answer, so the helpers need not reply to the validation; the first test puts a
    // Hold on the same route to answer it by hand.
    Http.Always("POST /referrals/validation", "");
  }

  static AuthPage& Page() { return AuthPage::Instance(); }
  static Steps Step() { return Page().ActiveStep; }

  void AskForCode(const QString& referral = {}) {
    // Without a stored token the launch ends at the phone step; tests that leave the token in
    // place start at the name or the demo.
    Credentials.Remove("Token");
    Launch();
    Page().PhoneInput = "641234567";
    Page().ReferralInput = referral;
    Page().PrivacyToggle = true;
    Next();
    ASSERT_EQ(OpenPopup(), "phone_singin_confirm");
    Popup::Instance().TopButton_OnClick();
  }

  // AskForCode leaves the SMS request open, so a test that must act before its answer calls that
  // one instead.
  void ReachCodeStep(const QString& referral = {}) {
    AskForCode(referral);
    Reply("POST /oauth/otp-sms");
    Page().CodeInput = "111222";
  }

  // Twice, as an impatient thumb would.
  void Next() {
    Page().Next();
    Page().Next();
    // Time moves only after both presses, so the second one meets the page while the first is
    // still in progress.
    Time.Advance();
  }
};

TEST_F(Wizard, ThePhoneStepNeedsANumberConsentAndTheServersApproval) {
  Credentials.Remove("Token");
  Http.Hold("POST /referrals/validation");
  Launch();
  Next();
  EXPECT_EQ(OpenPopup(), "");
  // Two digits get past the page, which leaves the judgment to the server and only adds the
  // prefix: 64 is sent as +38164.
  Page().PhoneInput = "64";
  Next();
  EXPECT_EQ(OpenPopup(), "privacy_singin_error");
  Page().PrivacyToggle = true;
  Next();
  EXPECT_EQ(Http.Count("POST /referrals/validation"), 1);
  EXPECT_EQ(Http.Value("POST /referrals/validation", "msisdn"), "+38164");
  Reply("POST /referrals/validation", "", 400);
  EXPECT_EQ(OpenPopup(), "api_error");

  Next();
  Reply("POST /referrals/validation");
  Popup::Instance().TopButton_OnClick();
  Reply("POST /oauth/otp-sms", "", 429);
  EXPECT_EQ(Step(), Steps::PHONE);
  Next();
  // One request was refused with 400, one was approved before its SMS got 429, and the third shows
  // that the 429 unlocked the step.
  EXPECT_EQ(Http.Count("POST /referrals/validation"), 3);
}

TEST_F(Wizard, AUserThatFailsToLoadIsAskedForAgainWithoutSpendingTheCodeTwice) {
  ReachCodeStep("mila");
  Http.Hold("GET /users/me");
  Next();
  Reply("POST /oauth/token", kToken);
  Reply("GET /users/me", "", 500);
  EXPECT_EQ(OpenPopup(), "api_error");
  // The code has been exchanged for a token by now, so this press repeats only the loading of the
  // user.
  Next();
  Reply("GET /users/me", R"({"id": 1, "state": "NORMAL"})");
  EXPECT_EQ(SceneLoader::Instance().ActiveSceneName(), "Home");
  EXPECT_EQ(Http.Count("POST /oauth/token"), 1);
  EXPECT_THAT(Analytics.Events, testing::Contains("prijavi_se_ref"));
}

TEST_F(Wizard, TheCodeIsSentAgainAtMostTwiceAndOnlyAfterTheInterval) {
  ReachCodeStep();
  Http.Always("POST /oauth/otp-sms", "");
  // AskForCode accounts for the first SMS, so the rounds end at 2, 3 and again 3. The second click
  // of a round is ignored, and in the third round both are.
  for (const int sent : {2, 3, 3}) {
    Time.Advance(29s);
    EXPECT_FALSE(Page().SignIn.ResendCodeButton);
    Time.Advance(1s);
    Page().SignIn.ResendCode_OnClick();
    Page().SignIn.ResendCode_OnClick();
    Time.Advance();
    EXPECT_EQ(Http.Count("POST /oauth/otp-sms"), sent);
  }
  EXPECT_EQ(Analytics.Events.last(), "sms_ponovno_slanje attempt=2");
}

TEST_F(Wizard, AnSmsSignsInOnceWithItsFirstNumberEvenBeforeTheSendIsAnswered) {
  AskForCode();
  // Neither of the first two holds a number. The third yields 482913 and not the 5 after it, and
  // the last comes too late to replace the code.
  for (const char* message : {"timeout", "no digits", "Kod 482913 važi 5 minuta", "Kod 777777"}) {
    // The message arrives on a thread other than the test's; join completes the hand-over before
    // time moves, which keeps the messages in order.
    std::thread(Sms.Deliver, QString(message)).join();
    Time.Advance();
  }
  EXPECT_EQ(Page().CodeInput.value(), "482913");
  EXPECT_EQ(Http.Value("POST /oauth/token", "otp"), "482913");
  Reply("POST /oauth/token", kToken);
  // This answer comes after the sign-in and must not take the user back to the code step.
  Reply("POST /oauth/otp-sms");
  EXPECT_EQ(Step(), Steps::NAME);
  EXPECT_EQ(Http.Count("POST /oauth/token"), 1);
}

TEST_F(Wizard, TheOutsideServiceChecksTheCodeAndItsFailuresUnlockTheStep) {
  PatchConfig(R"({"primaryAuthenticationFlow": "firebase"})");
  AskForCode();
  // The failure texts here and below contain the number and the code on purpose, so that the log
  // check at the end has something to catch.
  Verification.React.Failed("No such number: +381641234567");
  EXPECT_EQ(OpenPopup(), "phone_verify_error");
  Next();
  Popup::Instance().TopButton_OnClick();
  Verification.React.CodeSent("first-id", "handle");
  Time.Advance(30s);
  Page().SignIn.ResendCode_OnClick();
  // One handle per call: the failed attempt and its repeat have none yet, and the resend passes on
  // the one that came with CodeSent.
  EXPECT_EQ(Verification.ResendHandles, QStringList({"", "", "handle"}));

  Page().CodeInput = "111222";
  Next();
  // The resend brought no CodeSent of its own, so the first id still goes with the code.
  EXPECT_EQ(Verification.Offered.VerificationId, "first-id");
  Verification.Refuse("Wrong code 111222");
  EXPECT_EQ(OpenPopup(), "phone_singin_error");
  Page().CodeInput = "333444";
  Next();
  EXPECT_EQ(Verification.Offered.Code, "333444");
  Verification.Accept("id-token");
  Time.Advance();
  EXPECT_EQ(Http.Value("POST /oauth/token", "verificationToken"), "id-token");
  for (const char* secret : {"641234567", "111222", "first-id", "id-token"}) EXPECT_FALSE(Log.Has(secret)) << secret;
}

TEST_F(Wizard, InProductionTheDesktopsStandInsFailWithoutACall) {
  const Config production{.ApiUrl = "http://api.test"};
  LocalPhoneServices phone(production, Http);
  QStringList answers;
  const auto failed = [&](const QString&) { answers += "failed"; };
  // The array keeps all three subscriptions in scope while the ten minutes pass.
  const Subscription calls[] = {phone.Listen([&](const QString& message) { answers += message; }),
                                phone.Verify("+38164", 60s, {}, {.Failed = failed}), phone.SignIn({}, {}, failed)};
  Time.Advance(10min);
  EXPECT_THAT(answers, testing::UnorderedElementsAre("timeout", "failed", "failed"));
  EXPECT_TRUE(Http.Sent.empty());
}

TEST_F(Wizard, TheNameNeedsAnAvatarAndIsSentOnce) {
  // This flag is stored before the launch, yet the avatar popup still comes: a leftover does not
  // count as an avatar.
  Choices.Set("did_set_avatar", 1);
  Launch();
  ASSERT_EQ(Step(), Steps::NAME);
  Page().NameInput = "vesna";
  Next();
  EXPECT_EQ(OpenPopup(), "avatar_singin_error");
  UserDataManager::Instance().SetAvatarSet(true);
  Next();
  Reply("PUT /users/me", "", 409);
  Next();
  Reply("PUT /users/me", R"({"username": "vesna", "state": "UNREGISTERED"})");
  EXPECT_EQ(Http.Count("PUT /users/me"), 2);
  EXPECT_EQ(Step(), Steps::VIDEO);
}

TEST_F(Wizard, ANamedUserResumesAtTheDemoAndCollectsTheGift) {
  PatchMe(R"({"username": "vesna"})");
  Launch();
  ASSERT_EQ(Step(), Steps::VIDEO);
  Page().OnDemoFinished(50);
  // A demo that reports its end twice is credited once, or the total below would be 145 instead of
  // 95.
  Page().OnDemoFinished(50);
  Time.Advance();
  EXPECT_EQ(Step(), Steps::INFO);
  EXPECT_EQ(Http.Count("PUT /users/me"), 0);

  EXPECT_EQ(Page().Years.value().first(), "2008");
  // AgeInput is an index into Years, not an age or a year; the last index selects 1936.
  Page().AgeInput = static_cast<int>(Page().Years.value().size()) - 1;
  Next();
  EXPECT_EQ(Http.Value("PUT /users/me", "birthYear"), "1936");
  Reply("PUT /users/me", R"({"state": "NORMAL", "tokens": 95})");
  // Pressing Next after the reply neither cuts the wait short nor sends a second update.
  Next();
  EXPECT_EQ(Step(), Steps::INFO);
  Time.Advance(10s);
  EXPECT_EQ(Step(), Steps::INVITATIONS);
  EXPECT_EQ(Page().UserCollectedAwards.Total(), 95);
  EXPECT_EQ(Http.Count("PUT /users/me"), 1);
}
