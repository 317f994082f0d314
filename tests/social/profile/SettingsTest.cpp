/*
 * Runs the settings page from loading to saving, logging out and deleting the account. The page
 * draws on three requests (settings, interest categories and the user's interests) and saves
 * through two, PUT /users/me for the interests and PUT /users/me/settings for the switches. Edits
 * stay on the page until a save succeeds, and a save covers just the parts that have arrived since
 * the page was opened. The sound manager, user data and popup are shared instances, so their state
 * is checked besides the requests.
 */
#include "backend/api/Api.h"
#include "backend/realtime/ApiSocketIO.h"
#include "backend/signin/UserDataManager.h"
#include "shell/app/SceneLoader.h"
#include "shell/media/SoundManager.h"
#include "shell/ui/LoaderPopup.h"
#include "shell/ui/ScreenStack.h"
#include "social/profile/Settings.h"
#include "support/app/AppTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

struct SettingsPage : AppTest {
  using Screen = Scripts::Profile::Settings;

  static Screen& Page() { return Screen::Instance(); }

  void SetUp() override { LaunchToHub(); }

  void OpenLoaded(const QByteArray& categories = R"([{"id": 3}, {"id": 7, "name": " Sport i Zdravlje"}])") {
    Page().Open();
    Reply("GET /users/me/settings", R"({"notificationQuiz": true, "surveyOptOut": true})");
    Reply("GET /ad-categories", categories);
    // Interest 12 has no category among those loaded, so it has no row, yet a save must keep it.
    Reply("GET /users/me/interests", R"([{"id": 12}, {"id": 3}])");
    Analytics.Events.clear();
  }
};

TEST_F(SettingsPage, SavingSendsOnlyWhatHasBeenLoadedInThisOpening) {
  OpenLoaded();
  Page().Close();
  Page().Open();
  // Nothing of this opening has arrived yet; what the first opening loaded must not be sent.
  Page().Save_OnClick();
  Reply("GET /users/me/settings", R"({"notificationQuiz": true})");
  EXPECT_EQ(Http.Count("PUT /users/me/settings"), 0);

  Reply("GET /ad-categories", R"([{"id": 3}])");
  Page().Save_OnClick();
  Reply("PUT /users/me/settings", "{}");
  EXPECT_EQ(Http.Value("PUT /users/me/settings", "notificationQuiz"), "True");
  // The interests are still unanswered, and sending them now would overwrite them with an empty
  // choice.
  EXPECT_EQ(Http.Count("PUT /users/me"), 0);
  EXPECT_FALSE(Page().IsOpen);
}

TEST_F(SettingsPage, ChangesTakeEffectOnlyWhenSavedAndSurviveAFailedSave) {
  OpenLoaded();
  Page().Sound_OnClick();
  Page().Notification_OnClick(1);
  // Row 1 (id 7) goes on, off and on, row 0 (id 3) goes off: 12,3 becomes 12,7.
  for (const int row : {1, 1, 1, 0}) Page().OnInterestItemChange(row);
  EXPECT_THAT(
      Analytics.Events,
      ElementsAre("zvuk on=0", "notifikacije_kviz_podsetnik on=0", "interesovanja_sport_i_zdravlje on=1",
                  "interesovanja_sport_i_zdravlje on=0", "interesovanja_sport_i_zdravlje on=1", "interesovanja_ on=0"));

  Page().Save_OnClick();
  // The sound was switched off on the page, but the failed save leaves the sound itself on.
  Reply("PUT /users/me", "", 500);
  EXPECT_TRUE(SoundManager::Instance().IsSFXOn());
  Page().Close();
  ASSERT_EQ(OpenPopup(), "settings_has_changes");

  // The top button saves again, and this time both requests succeed.
  Popup::Instance().TopButton_OnClick();
  Reply("PUT /users/me", R"({"id": 1, "tokens": 77})");
  Reply("PUT /users/me/settings", "{}");
  EXPECT_EQ(Http.Value("PUT /users/me", "interestIds"), "12,7");
  EXPECT_EQ(Http.Value("PUT /users/me/settings", "notificationQuiz"), "False");
  EXPECT_EQ(Http.Value("PUT /users/me/settings", "segmentationOptOut"), "True");
  EXPECT_FALSE(SoundManager::Instance().IsSFXOn() || SoundManager::Instance().IsBGMusicOn());
  EXPECT_EQ(UserDataManager::Instance().Me().value_or(Model::User()).Tokens, 77);
  EXPECT_FALSE(Page().IsOpen);
}

TEST_F(SettingsPage, ARefusedConsentSwitchesSurveysBackOff) {
  OpenLoaded();
  Page().Survey_OnClick();
  // Switching surveys on has put the consent popup on top; the cast throws if it has not.
  dynamic_cast<ProfilingGdprPopup&>(*ScreenStack::Instance().Top()).DisagreeGDPR_OnClick();
  EXPECT_FALSE(Page().SurveyToggle);
  EXPECT_THAT(Analytics.Events, ElementsAre("ankete on=1", "ankete on=0"));

  Page().Save_OnClick();
  Reply("PUT /users/me", "{}");
  EXPECT_EQ(Http.Value("PUT /users/me/settings", "userProfilingStatus"), "REJECTED");
  EXPECT_EQ(Http.Value("PUT /users/me/settings", "surveyOptOut"), "True");
}

TEST_F(SettingsPage, AnInterestShowsWithoutAnUnreadableIconOrColour) {
  OpenLoaded(R"([{"image": "F1E3", "color": "#4CD68A"}, {"image": "ball.png", "color": "grass"}, {},
                 {"image": "D800"}, {"image": "FFFFFFFF"}])");
  EXPECT_EQ(Page().Interests.Row(0)["glyph"], QString(QChar(0xF1E3)));
  EXPECT_EQ(Page().Interests.Row(0)["color"], "#ff4cd68a");
  // A name that is not hexadecimal, a lone surrogate (D800) and a number beyond 16 bits give no
  // glyph; an unknown colour name gives no colour.
  for (const int row : {1, 2, 3, 4}) {
    EXPECT_EQ(Page().Interests.Row(row)["glyph"].toString() + Page().Interests.Row(row)["color"].toString(), "") << row;
  }
}

TEST_F(SettingsPage, WritesTheDeletionDelayInItsTwoLargestUnits) {
  // 77h 20min is 3d 5h with the minutes dropped; 24h 5min is just 1d, because the unit after days
  // is hours and these are 0.
  const std::map<Duration, QString> texts{{72h, "3d"},    {77h + 20min, "3d 5h"}, {24h + 5min, "1d"}, {90min, "1h 30m"},
                                          {61s, "1m 1s"}, {45s, "45s"},           {0s, "0s"},         {-5s, "0s"}};
  for (const auto& [span, text] : texts) EXPECT_EQ(Screen::FormatTime(span), text);
}

TEST_F(SettingsPage, LoggingOutLeavesNothingOfTheUser) {
  ApiSocketIO::Instance().JoinTeamChatRoom({.Token = "secret"});
  SoundManager::Instance().SetSFXOn(false);
  // Keeps this load under way until after the logout, when its late answer must not bring the user
  // back.
  Http.Hold("GET /users/me");
  UserDataManager::Instance().LoadMe();
  OpenLoaded();
  Page().Logout_OnClick();
  Popup::Instance().TopButton_OnClick();
  Reply("GET /users/me", R"({"id": 1, "username": "mila"})");

  EXPECT_EQ(SceneLoader::Instance().ActiveSceneName(), "Auth");
  EXPECT_FALSE(UserDataManager::Instance().Me());
  EXPECT_FALSE(Api::Instance().AccessToken);
  EXPECT_FALSE(Model::AccessToken::Load());
  EXPECT_FALSE(Preferences::Instance().HasKey("sound_fx"));
  EXPECT_TRUE(SoundManager::Instance().IsSFXOn());
  EXPECT_THAT(Socket.Emits, testing::Contains("leave team-chat:secret"));
}

TEST_F(SettingsPage, AFailedDeletionKeepsTheUserSignedIn) {
  OpenLoaded();
  Page().DeleteAccount_OnClick();
  Popup::Instance().TopButton_OnClick();
  Reply("DELETE /users/me", "", 500);
  EXPECT_TRUE(Model::AccessToken::Load());
  // The event of a confirmed deletion waits for the server's success.
  EXPECT_THAT(Analytics.Events.filter("brisanje_naloga_confirm"), IsEmpty());
}

TEST_F(SettingsPage, ASecondOkWhileTheConfirmedCallRunsSendsNothingAndNothingCoversTheDialog) {
  const std::vector<std::pair<void (Screen::*)(), QString>> dialogs{
      {&Screen::ClearBlacklist_OnClick, "DELETE /ad-quizzes/blacklist"},
      {&Screen::DeleteAccount_OnClick, "DELETE /users/me"}};
  OpenLoaded();
  for (const auto& [open, route] : dialogs) {
    (Page().*open)();
    Popup::Instance().TopButton_OnClick();
    Popup::Instance().TopButton_OnClick();
    // Gives a delayed loader time to appear over the dialog.
    Time.Advance();
    EXPECT_FALSE(LoaderPopup::Instance().IsOpen) << route.toStdString();
    EXPECT_EQ(Http.Count(route), 1) << route.toStdString();
    Reply(route, "", 500);
    Popup::Instance().Close();
    (Page().*open)();
    Popup::Instance().TopButton_OnClick();
    // The failure has lifted the block on a second press.
    EXPECT_EQ(Http.Count(route), 2) << "after a failure, " << route.toStdString();
    Reply(route, "", 500);
    Popup::Instance().Close();
  }
}
