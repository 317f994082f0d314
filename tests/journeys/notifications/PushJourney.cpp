/*
 * Sends notifications through the test server and follows them to the screens they open. The kind
 * of notification decides between a dialog, answered with its button, and a banner, tapped itself.
 * Screens are closed again in between, because one launch serves the whole sequence.
 */
#include "support/window/Journey.h"

struct PushJourney : Journey {
  void Notify(const QString& title, const QString& text, const QJsonObject& data) {
    Server.Control("notify", {{"username", "medena_mila"}, {"title", title}, {"text", text}, {"data", data}});
  }
};

TEST_F(PushJourney, DialogsAndABannerLeadToTheirScreens) {
  LaunchToHub();
  Notify("Nove aukcije", "Stigli su bicikl, šator i slušalice.", {{"action", "NEWS"}, {"target", "2"}});
  See("NotificationPopup");
  Screenshot("push-dialog");
  Tap("TopButton");
  See("news_2/ContentText");
  Tap("Back");

  Server.Control("webSignIn", {{"username", "medena_mila"}});
  SeeText("TopButton", "Potvrđujem");
  Screenshot("push-web-sign-in");
  Tap("TopButton");
  Await("the confirmation", [&] { return Server.Count("POST /oauth/otp/confirmation") == 1; });

  Notify("brzi_bojan", "Idemo po pobedu!", {{"action", "TEAM_MESSAGE"}});
  SeeText("NotificationBanner/BannerText", "brzi_bojan\n\nIdemo po pobedu!");
  Screenshot("push-banner");
  Tap("NotificationBanner");
  Await("the chat", [&] { return Server.Count("GET /teams/messages") == 1; });
  Tap("Back");

  Notify("Tovrik", "Kako ti se sviđa igra?", {{"action", "SHOW_APP_RATE"}});
  Tap("TopButton");
  See("RateApp");
  Screenshot("push-rate-app");
  Tap("NotNow");

  // Gives the request 500 ms to live, so the dialog comes to say that it has expired.
  Server.Control("webSignIn", {{"username", "medena_mila"}, {"ms", 500}});
  SeeText("NotificationPopup/Text", "isteklo");
  Screenshot("push-web-sign-in-expired");
  Tap("OneButton");
  SeeNo("NotificationPopup");
  // Still the 1 from the first sign-in: the expired request confirmed nothing.
  EXPECT_EQ(Server.Count("POST /oauth/otp/confirmation"), 1);
}
