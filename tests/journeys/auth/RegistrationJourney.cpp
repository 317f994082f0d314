/*
 * Takes people from the phone number to the home screen in the client's window: newcomers through
 * code, name and avatar, demo video, gift and invitations, an existing account straight from the
 * SMS. The helpers cover single steps and leave the window where the next one begins, so their
 * order follows the screens. Typed codes are read back from the test server, and each journey also
 * checks that its phone number, code and token stay out of the log.
 */
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "support/window/Journey.h"

struct RegistrationJourney : Journey {
  // Takes the number without its +381 and stops at the popup that asks to confirm it; tapping
  // TopButton goes on from there.
  void GivePhone(const QString& digits) {
    Type("PhoneInput", digits);
    Tap("PrivacyToggle");
    Tap("Next");
    SeeText("PopupText", "+381" + digits);
  }

  // A step slides in within its screen.
  void ShootStep(const QString& step, const QString& name) {
    // Full opacity marks the end of the slide; a screenshot taken earlier could catch it halfway.
    Await(step, [&] { return See(step).parentItem()->opacity() == 1; });
    Screenshot(name);
  }

  void PlayDemo() {
    Tap("PlayDemoVideo");
    See("VideoCanvas");
    See("VideoDemoQuestion", 60s);
    SeeText("Med");
    // The demo has no way out but the right answer.
    EXPECT_EQ(CountOf("VideoDemoQuestion/Back"), 0);
    Screenshot("auth-demo-question");
    TapText("Med");
    See("InfoStep");
    SeeText("AuthDemoResources", "50g");
  }

  void TakeGift() {
    Tap("InfoStep/Next");
    See("RewardIcon");
    See("InvitationsStep");
    SeeText("AuthDemoResources", "150g");
  }

  void ExpectOutOfTheLog(QStringList secrets) {
    secrets += Server.LastSmsCode();
    // section drops the scheme before the space and keeps the token. last() needs at least one
    // recorded request, which holds once a user has signed in.
    secrets += Server.Received("GET /users/me").last()["headers"]["authorization"].toString().section(' ', 1);
    for (const QString& secret : secrets) EXPECT_FALSE(Log.Has(secret)) << secret;
  }

  // Green on the right, where a crop has to be moved to.
  QString PhotoFile() {
    QImage photo(1200, 800, QImage::Format_RGB32);
    photo.fill(QColor(0xE0, 0x70, 0x40));
    // The painter is a temporary that ends with this statement, so the painting is finished before
    // the save.
    QPainter(&photo).fillRect(700, 0, 500, 800, QColor(0x30, 0xC0, 0x70));
    EXPECT_TRUE(photo.save(_pictures.filePath("photo.png")));
    return _pictures.filePath("photo.png");
  }

  void PickFromGallery(const QString& file) {
    QObject* dialog = Window().findChild<QObject*>("Gallery");
    ASSERT_NE(dialog, nullptr);
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(QFileInfo(file).path()));
    SeeText(QFileInfo(file).fileName());
    // Delegate 0 is the photo because it is the one file in the temporary folder.
    Tap("fileDialogDelegate0");
    TapText("Open");
  }

  void Drag(QPointF from, QPointF to) {
    for (const auto& [type, at] :
         {std::pair{QEvent::MouseButtonPress, from}, {QEvent::MouseMove, to}, {QEvent::MouseButtonRelease, to}}) {
      // A move has no button of its own but reports the left one as held; a release names the
      // button and reports none as held.
      QMouseEvent event(type, at, Window().mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
      QCoreApplication::sendEvent(&Window(), &event);
    }
  }

 private:
  QTemporaryDir _pictures;
};

TEST_F(RegistrationJourney, WithOurOwnCodeAndAReadyMadeAvatar) {
  Launch();
  ShootStep("PhoneStep", "auth-phone");
  Type("ReferralInput", "medena_mila");
  GivePhone("641234567");
  Screenshot("auth-confirm");
  Tap("TopButton");
  Type("CodeInput", "1");
  Tap("Next");
  SeeText("PopupText", "Kod nije ispravan");
  Tap("OneButton");
  Type("CodeInput", Server.LastSmsCode());
  ShootStep("CodeStep", "auth-code");
  Press(Qt::Key_Return);

  ShootStep("NameStep", "auth-name");
  Type("NameInput", "vredna_vesna");
  Tap("Next");
  See("Popup_avatar_singin_error");
  Tap("OneButton");
  Tap("UserImage");
  Tap("avatar_avatar-6.png");
  Screenshot("auth-avatars");
  Tap("Save");
  See("NameStep");
  SeeNo("NoAvatar");
  Tap("Next");

  ShootStep("VideoStep", "auth-video");
  PlayDemo();
  Tap("GenderFemaleToggle");
  Tap("AgeInput");
  Tap("Option_3");
  ShootStep("InfoStep", "auth-info");
  TakeGift();
  ShootStep("InvitationsStep", "auth-invitations");
  Tap("Next");

  SeeText("Home/UserNameText", "vredna_vesna");
  // The newcomer's honey, the demo, the gift and the referral.
  SeeText("TokensText", "2.65kg");
  EXPECT_EQ(Server.Value("PUT /users/me", "gender"), "FEMALE");
  // The age chosen above as Option_3 has to arrive as a birth year 21 years back.
  EXPECT_EQ(Server.Value("PUT /users/me", "birthYear").toInt(), QDate::currentDate().year() - 21);

  // and can afford the live quiz's stake at once.
  Tap("Nav_QUIZ");
  Tap("QuizTile");
  Tap("Apply");
  See("HolderApplied");
  Screenshot("trivia-newcomer-applied");
  ExpectOutOfTheLog({"641234567"});
}

TEST_F(RegistrationJourney, WithTheOutsideServiceAndACroppedPhoto) {
  Server.PatchConfig({{"primaryAuthenticationFlow", "firebase"}, {"msisdnVerificationCodeResendInterval", "PT1S"}});
  Launch();
  GivePhone("659876543");
  Tap("TopButton");
  Tap("ResendCodeButton");
  See("ResendCodeButton");
  // Read after the resend, so that it is the code from the second SMS.
  Type("CodeInput", Server.LastSmsCode());
  Tap("Next");

  Tap("UserImage");
  Tap("upload_avatar");
  PickFromGallery(PhotoFile());
  Tap("ZoomIn", 2);
  Screenshot("auth-cropper");
  // Neither alone gets the frame wholly onto the green.
  Drag({300, 250}, {150, 250});
  for (int step = 0; step < 8; ++step) Press(Qt::Key_Right);
  Press(Qt::Key_Return);
  See("NameStep");
  SeeNo("NoAvatar");
  Type("NameInput", "foto_filip");
  ShootStep("NameStep", "auth-name-photo");
  Tap("Next");
  const QUrl avatarUrl(Server.Call("+381659876543", "GET /users/me")["avatarUrl"].toString());
  const QImage avatar = QImage::fromData(Server.Exchange({.Url = avatarUrl}).Body, "JPEG");
  ASSERT_EQ(avatar.size(), QSize(512, 512));
  // The left edge is where orange would show first. Orange has more red than green (E0 over 70),
  // the green part the reverse (30 under C0). JPEG does not keep exact colours, so the two
  // channels are compared with each other and not with fixed values.
  EXPECT_GT(avatar.pixelColor(4, 4).green(), avatar.pixelColor(4, 4).red());

  PlayDemo();
  TakeGift();
  Tap("InvitationsStep/Next");
  SeeText("Home/UserNameText", "foto_filip");
  ExpectOutOfTheLog({"659876543", Server.Value("POST /oauth/token", "verificationToken")});
}

TEST_F(RegistrationJourney, AnExistingAccountSignsInFromTheSmsAloneAndChangesItsAvatar) {
  Server.PatchConfig({{"smsAutofill", true}});
  // Launched afresh for both sign-in flows. No code is typed in either, so reaching Home means it
  // was taken from the SMS.
  for (const char* flow : {"otp", "firebase"}) {
    Server.PatchConfig({{"primaryAuthenticationFlow", flow}});
    Launch();
    GivePhone("601111111");
    Tap("TopButton");
    SeeText("Home/UserNameText", "medena_mila");
    ExpectOutOfTheLog({"601111111"});
  }
  Tap("UserProfileImage");
  Tap("avatar_avatar-9.png");
  Tap("Save");
  See("Home");
  EXPECT_EQ(Server.Value("POST /users/me/avatar", "name"), "avatar-9.png");
}
