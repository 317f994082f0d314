/*
 * Drives the profile, settings and support pages in the real window against the test server, and
 * checks both what the screen shows and what was requested. Each test launches to the hub as a
 * named user and taps its way in from there. Saved settings are read back from the server, so a
 * page that merely looks saved does not pass. The logout test also follows the socket rooms and
 * the authorization headers, since state can leak to the next user there without being seen.
 */
#include <QQuickItem>

#include "backend/realtime/ApiSocketIO.h"
#include "backend/signin/UserDataManager.h"
#include "shell/app/SceneLoader.h"
#include "support/window/Journey.h"

struct ProfileJourney : Journey {
  ProfileJourney() : Journey({{"supportReplySeconds", 0}}) {}

  // Launches the app itself, so any answer or fault that the start or the first page needs must be
  // set on the server before the call.
  void OpenFromProfile(const QString& entry, const QString& username = "medena_mila") {
    LaunchToHub(username);
    Tap("OpenProfile");
    Tap(entry);
  }

  void SeeSignedOut() {
    // The scene changes some time after the tap and is waited for. The user is then checked at
    // once, so it must be cleared by the time the sign-in is active.
    Await("the sign-in", [] { return SceneLoader::Instance().ActiveSceneName() == "Auth"; });
    EXPECT_FALSE(UserDataManager::Instance().Me());
  }
};

TEST_F(ProfileJourney, EditsAndSavesTheSettings) {
  LaunchToHub();
  Tap("OpenProfile");
  SeeText("UserNameText", "medena_mila");
  Screenshot("profile-page");
  Tap("OpenSettings");
  See("Interest_9");
  Screenshot("profile-settings");

  Tap("SurveyToggle");
  Tap("SurveyToggle");
  See("ProfilingGdprPopup");
  Screenshot("profile-consent");
  Tap("Agree");
  Tap("TeamNotificationToggle");
  // Each tap flips an interest. The expected 1,4,9 follows from a start of 1, 3 and 4: the tap on
  // 3 takes it out and the tap on 9 puts it in.
  Tap("Interest_3");
  Tap("Interest_9");
  Screenshot("profile-interests");
  // Going back with unsaved edits asks first. The top button saves, as the PUT checked below
  // shows, and then returns to the profile.
  Tap("Back");
  See("Popup_settings_has_changes");
  Tap("TopButton");
  See("UserProfile");

  EXPECT_EQ(Server.Value("PUT /users/me", "interestIds"), "1,4,9");
  const auto stored = Server.Call("medena_mila", "GET /users/me/settings");
  EXPECT_EQ(stored["notificationTeam"], false);
  // This switch was not touched, so it shows that saving one notification leaves its neighbour as
  // it was.
  EXPECT_EQ(stored["notificationQuiz"], true);
  EXPECT_EQ(stored["userProfilingStatus"], "ACCEPTED");
}

TEST_F(ProfileJourney, SavesTheSwitchesOfAPlayerWhoHasChosenNoInterest) {
  OpenFromProfile("OpenSettings", "nova_nina");
  See("Interest_1");
  Tap("AuctionNotificationToggle");
  Tap("Save");
  See("UserProfile");
  EXPECT_EQ(Server.Received("PUT /users/me").last()["status"], 200);
  EXPECT_EQ(Server.Call("nova_nina", "GET /users/me/settings")["notificationAuction"], false);

  Tap("OpenSettings");
  EXPECT_FALSE(See("AuctionNotificationToggle").property("on").toBool());
  EXPECT_TRUE(See("TeamNotificationToggle").property("on").toBool());
  Screenshot("profile-settings-no-interest");
  PullPastEnd("ContentScrollRect");
  Screenshot("profile-settings-no-interest-end");
}

TEST_F(ProfileJourney, ClearsTheUnwantedVideosAndDeletesTheAccount) {
  // Set before the launch. The name on Interest_9 can then come from nowhere but this answer.
  Server.Answer("GET /ad-categories", R"([{"id": 9, "name": "Razno", "image": "ball.png", "color": "grass"}])");
  OpenFromProfile("OpenSettings");
  SeeText("Interest_9", "Razno");
  Tap("ClearBlacklist");
  Tap("Popup_clear_blacklist_popup/TopButton");
  See("Settings");
  SeeNo("ClearBlacklist");

  Tap("DeleteAccount");
  SeeText("PopupText", "30d");
  Screenshot("profile-delete");
  Tap("TopButton");
  SeeSignedOut();
  EXPECT_EQ(Server.Count("DELETE /users/me"), 1);
}

TEST_F(ProfileJourney, TheNextUserAfterALogoutInheritsNothing) {
  OpenFromProfile("OpenSupport");
  SeeText("Stigao je, hvala!");
  Tap("Back");
  ApiSocketIO::Instance().JoinTeamChatRoom({.Token = "former"});
  // Without this wait the check of the rooms at the end could pass merely because the join had not
  // arrived yet.
  Await("the team's room", [this] { return Server.Rooms().contains("team-chat:former"); });
  Tap("OpenSettings");
  See("Interest_9");
  Tap("Logout");
  See("Popup_logout_popup");
  Screenshot("profile-logout");
  // The count doubles as an index into the received requests: after 40 of them, the loop at the
  // end starts at requests[40], the first to arrive from here on.
  const int before = Server.Count("*");
  const QString oldToken = Server.Received("GET /users/me").last()["headers"]["authorization"].toString();
  // A missing header would give an empty string, and the comparison in the loop would then pass
  // without proving anything.
  ASSERT_TRUE(oldToken.startsWith("Bearer "));
  Tap("TopButton");
  SeeSignedOut();

  Type("PhoneInput", "603333333");
  Tap("PrivacyToggle");
  Tap("Next");
  Tap("TopButton");
  See("CodeInput");
  Type("CodeInput", Server.LastSmsCode());
  Tap("Next");
  SeeText("Home/UserNameText", "nova_nina");
  Tap("OpenProfile");
  SeeText("UserProfile/TokensText", "120g");
  Tap("OpenSupport");
  See("NoMessages");
  Tap("Back");
  Tap("OpenFamily");
  See("StartFamily");

  Await("only the shared rooms", [this] { return Server.Rooms() == QStringList{"auctions", "common"}; });
  const QJsonArray requests = Server.Received();
  for (int index = before; index < requests.size(); ++index) {
    EXPECT_NE(requests[index]["headers"]["authorization"], oldToken) << requests[index]["route"].toString();
  }
}

TEST_F(ProfileJourney, WritesToSupportAndReadsTheReply) {
  OpenFromProfile("OpenSupport");
  SeeText("Stigao je, hvala!");
  // The outer spaces must be trimmed and the tags kept as plain text, both on the screen and in
  // the request.
  Type("MessageInput", "  Gde je <b>moj</b> med? ");
  Screenshot("profile-support");
  Tap("SendMessage", 2);
  See("AwaitingReply");
  SeeText("Gde je <b>moj</b> med?");
  EXPECT_EQ(CountOf("InputHolder"), 0);
  EXPECT_EQ(Server.Count("POST /support/messages"), 1);
  EXPECT_EQ(Server.Value("POST /support/messages", "text"), "Gde je <b>moj</b> med?");
  Screenshot("profile-support-waiting");

  // In a reply, unlike in the user's own message, the tags do not show. Its arrival also brings
  // back the input that was hidden while waiting.
  Server.Control("supportReply", {{"username", "medena_mila"}, {"text", "U <b>košnici</b> je."}});
  Tap("Back");
  Tap("OpenSupport");
  SeeText("U košnici je.");
  See("InputHolder");
}

TEST_F(ProfileJourney, AnEmptyThreadInvitesAMessageAndAFailedOneKeepsItsText) {
  OpenFromProfile("OpenSupport", "nova_nina");
  See("NoMessages");
  Screenshot("profile-support-empty");
  Server.Fail("POST /support/messages");
  Type("MessageInput", "Zdravo");
  Tap("SendMessage");
  Tap("OneButton");
  SeeText("MessageInput", "Zdravo");
}

TEST_F(ProfileJourney, WorksWithoutFamilyAndSupport) {
  Server.PatchConfig({{"familyEnabled", false}, {"supportEnabled", false}});
  Server.Fail("GET /users/me/settings");
  LaunchToHub();
  Tap("OpenProfile");
  See("OpenPayments");
  // Counts cannot be negative, so a sum of 0 means that both entries are absent. OpenPayments is
  // awaited first, so the page is known to be there.
  EXPECT_EQ(CountOf("OpenFamily") + CountOf("OpenSupport"), 0);
  Screenshot("profile-reduced");

  Tap("OpenSettings");
  Tap("OneButton");
  See("LoadFailed");
  See("Logout");
  Screenshot("profile-settings-failed");
  Tap("Back");
  Tap("UserProfile/Back");
  See("Nav_QUIZ");
}
