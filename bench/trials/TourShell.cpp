/*
 * Takes the tour through everything but the games: registering, signing in, the hub, the auctions,
 * the shop, the teams and the profile. What taps alone would not bring up, such as a failed
 * connection or a team message, is provoked through the local server or by a direct call into the
 * app. Register has to end signed out for SignIn to find the phone form, and VisitShop counts on
 * VisitAuctions having opened the shop.
 */
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "shell/app/App.h"
#include "shell/device/RateApp.h"
#include "shell/notifications/NotificationPopup.h"
#include "trials/Tour.h"

void Tour::Register() {
  Type("PhoneInput", "641234567");
  TapEach({"PrivacyToggle", "Next", "TopButton"});
  See("CodeInput");
  // The local server gives out the code that it sent, and here it is typed by hand. SignIn turns
  // on the autofill instead and types none.
  Type("CodeInput", Server.LastSmsCode());
  Tap("Next");
  Type("NameInput", "vredna_vesna");
  TapEach({"UserImage", "avatar_avatar-6.png", "Save"});
  // The tour goes on only when the name step is back and shows an avatar, or Next could be tapped
  // before the choice has arrived.
  See("NameStep");
  SeeNo("NoAvatar");
  TapEach({"Next", "PlayDemoVideo"});
  See("VideoDemoQuestion", 60s);
  TapText("Med");
  TapEach({"InfoStep/Next", "InvitationsStep/Next"});
  // A newcomer is in no team.
  TapEach({"Nav_REFERRALS", "OpenInvitations", "Back", "FindTeam", "Back", "CreateTeam", "Back", "Nav_VIDEO"});
  TapEach({"OpenProfile", "OpenSettings", "Logout", "TopButton"});
}

void Tour::SignIn() {
  Server.PatchConfig({{"smsAutofill", true}});
  Type("PhoneInput", "601111111");
  TapEach({"PrivacyToggle", "Next", "TopButton"});
  See("Home");

  // The screens on the way to the hub.
  Server.PatchUser("medena_mila", {{"termsAccepted", false}});
  // This and the withdrawn terms change only the server for now. The popups they lead to are dealt
  // with after Reload.
  Server.Control("allocateReferralProfit", {{"username", "medena_mila"}});
  // Makes the news fail, so that the connection error opens. The fault has to be cleared before
  // Reload is tapped, or the same error would come back.
  Server.Drop("GET /news");
  Tap("OpenNews");
  See("ConnectionErrorPopup");
  Server.ClearFaults();
  TapEach({"Reload", "TermsLink"});
  SeeText("WebView", "Tovrik portal", 90s);
  TapEach({"Done", "TermsPrivacyPopup/Confirm", "ReferralsStartPopup/Close"});
}

void Tour::VisitShell() {
  TapEach({"OpenNews", "news_1/TitleText", "Back"});
  Press(Qt::Key_F12);
  Tap("LogViewer/Back");
  // Opened by a direct call, because in the games it depends on a win, which is a matter of
  // chance.
  RateApp::Instance().Open(RateApp::Type::Notification);
  Tap("NotNow");
  Server.Control("webSignIn", {{"username", "medena_mila"}});
  Tap("NotificationPopup/BottomButton");
  // A team message comes as a banner.
  Server.Control("notify", {{"username", "medena_mila"},
                            {"title", "brzi_bojan"},
                            {"text", "Idemo po pobedu!"},
                            {"data", QJsonObject{{"action", "TEAM_MESSAGE"}}}});
  TapEach({"NotificationBanner", "MessagesPopup/Back"});

  // The folder is deleted together with this variable, so it has to live until the photo has been
  // picked and cropped.
  const QTemporaryDir gallery;
  QImage photo(800, 600, QImage::Format_RGB32);
  photo.fill(Qt::darkYellow);
  photo.save(gallery.filePath("photo.png"));
  TapEach({"UserProfileImage", "upload_avatar"});
  // Points the dialog at the folder made above, so that the tour does not depend on the pictures
  // of the machine it runs on.
  Window().findChild<QObject*>("Gallery")->setProperty("currentFolder", QUrl::fromLocalFile(gallery.path()));
  SeeText("photo.png");
  // The folder holds a single file, so the first entry is the photo.
  Tap("fileDialogDelegate0");
  TapText("Open");
  Tap("CropArea");
  Press(Qt::Key_Return);

  // Turns null once the old hub is deleted. Counting "Home" alone could find the old page and end
  // the wait too soon.
  const QPointer hub = &See("Home");
  App::Restart();
  // The loading screen has gone by the next pass of the event loop, before the next glance.
  NoteViews();
  Await("a new hub", [&] { return hub.isNull() && CountOf("Home") > 0; });
}

void Tour::VisitProfile() {
  TapEach({"OpenProfile", "OpenSettings", "Back", "OpenSupport", "Back"});
  TapEach({"OpenPayments", "payment_1", "Ok", "Back"});
  TapEach({"OpenFamily", "family_member_2/Transfer", "Close", "family_member_2/Options", "Close"});
  TapEach({"add_member_btn", "Back", "TransferTab", "SentInvitationsTab", "MembersTab"});
  // The member is removed last, after the other family screens have been visited with everyone
  // still there.
  TapEach({"family_member_1/Options", "KickOut", "TopButton", "ReceivedInvitationsTab", "Back", "UserProfile/Back"});
}

void Tour::VisitTeams() {
  TapEach({"Nav_REFERRALS", "OpenChat", "Back", "OpenRankings", "OpenOverall", "Back", "Back"});
  TapEach({"member_3/Options", "KickOut", "TopButton", "home_tab_referrals"});
  See("referral_1");
}

void Tour::VisitShop() {
  Tap("home_tab_shop");
  SeeText("jokers_plan_101", "119 RSD");
  TapEach({"jokers_plan_102", "Buy", "StoreDialog/Cancel", "vouchers_plan_1", "Back"});
  TapEach({"TabBank", "cheques_plan_2", "Back"});
}

void Tour::VisitAuctions() {
  TapEach({"Nav_SHOP", "Data-0/View", "Item/Bid", "BidPopup/Close", "AuctionInfo/Back", "Tab_MY"});
  TapEach({"Data-1/Claim", "TopButton"});
  See("AuctionQuestion");
  // The server is asked for the right answer, so the claim does not hang on luck: for the id 7 the
  // tour taps answer_7.
  Tap("answer_" + QString::number(Server.Control("rightAnswer")["id"].toInteger()));
  Tap("AuctionForm/Back");
}
