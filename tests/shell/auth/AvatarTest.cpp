/*
 * Covers choosing an avatar, either a common one from the server or a photo of the user's own, up
 * to its upload. The fixture opens the chooser through Home and takes it from the top of the
 * screen stack, so the hub has to be launched first. Tests with photos answer the permission and
 * the pick themselves, and the last one drives the cropper directly with a drawn picture.
 */
#include <QPainter>

#include "shell/app/App.h"
#include "shell/avatar/UserAvatarPopup.h"
#include "shell/home/Home.h"
#include "shell/ui/ScreenStack.h"
#include "support/app/AppTest.h"

struct Avatar : AppTest {
  UserAvatarPopup& OpenChooser() {
    Scripts::Homes::Home::Instance().SetUserImage();
    // The cast to a reference throws if another screen is on top, so a chooser that did not open
    // fails the test here.
    return dynamic_cast<UserAvatarPopup&>(*ScreenStack::Instance().Top());
  }
};

TEST_F(Avatar, OnlyASelectionIsSavedAndItOutlastsAFailure) {
  Http.Always("GET /users/avatars/common", R"([{"name": "fox"}, {"name": "owl"}])");
  LaunchToHub();
  UserAvatarPopup& chooser = OpenChooser();
  chooser.SaveImage();
  EXPECT_FALSE(chooser.IsOpen);

  OpenChooser();
  Time.Advance();
  chooser.OnAvatarItemClick(1);
  chooser.SaveImage();
  // Two presses make one request. The two counted below are the one that got 500 and its repeat,
  // which still sends owl, item 1 counted from zero, without a new click.
  chooser.SaveImage();
  Reply("POST /users/me/avatar", "", 500);
  EXPECT_TRUE(chooser.IsOpen);
  chooser.SaveImage();
  Reply("POST /users/me/avatar", R"({"id": 1})");
  EXPECT_FALSE(chooser.IsOpen);
  EXPECT_EQ(Http.Count("POST /users/me/avatar"), 2);
  EXPECT_EQ(Http.Value("POST /users/me/avatar", "name"), "owl");
}

TEST_F(Avatar, APickThatComesToNothingUploadsNothingAndLetsTheAppRestartAgain) {
  LaunchToHub();
  // An abandoned pick, a file that is no picture, and a real picture. Only the last opens the
  // cropper, which is closed below without cropping.
  for (const QString& path : {QString(), SourcePath("CMakeLists.txt"), SourcePath("devserver/media/prize-1.png")}) {
    OpenChooser().UplodImage();
    // While this flag is set, a long stay in the gallery does not restart the app, so each way out
    // of the gallery has to clear it.
    EXPECT_TRUE(App::Instance().IdleTimerDisabled);
    Photos.Answer(Gallery::Permission::Granted);
    EXPECT_FALSE(ScreenStack::Instance().Top()->inherits("UserAvatarPopup"));
    Photos.Pick(path);
    EXPECT_FALSE(App::Instance().IdleTimerDisabled);
  }
  dynamic_cast<ImageCropper&>(*ScreenStack::Instance().Top()).Close();
  Time.Advance();
  EXPECT_EQ(Photos.Granted, Gallery::Permission::Granted);
  EXPECT_EQ(Http.Count("POST /users/me/avatar"), 0);
}

TEST_F(Avatar, APermissionGrantedAfterTheChooserOrItsSceneEndedOpensNothing) {
  LaunchToHub();
  const std::function<void()> ends[] = {[] { ScreenStack::Instance().Top()->Close(); },
                                        [this] {
                                          App::Restart();
                                          Time.Advance();
                                        }};
  for (const auto& end : ends) {
    // Set anew in each round, because Answer leaves Granted behind and the question would not come
    // up again.
    Photos.Granted = Gallery::Permission::ShouldAsk;
    OpenChooser().UplodImage();
    ASSERT_TRUE(Photos.Ask);
    end();
    Photos.Answer(Gallery::Permission::Granted);
    EXPECT_FALSE(Photos.Pick);
    EXPECT_FALSE(App::Instance().IdleTimerDisabled);
    EXPECT_EQ(ScreenStack::Instance().Top(), Scripts::Homes::Home::Find());
  }
}

TEST_F(Avatar, TheCropIsWhatTheFrameShowsAndNeverLeavesThePhoto) {
  LaunchToHub();
  // Red, green and blue squares side by side.
  QImage photo(300, 100, QImage::Format_RGB32);
  photo.fill(Qt::green);
  QPainter(&photo).fillRect(0, 0, 100, 100, Qt::red);
  QPainter(&photo).fillRect(200, 0, 100, 100, Qt::blue);
  const struct {
    double Zoom, Pan;
    QColor Left, Right;
  } cases[] = {{1, 0, Qt::green, Qt::green},
               {0.1, 9, Qt::red, Qt::red},
               {2, -1, Qt::green, Qt::blue},
               {99, -99, Qt::blue, Qt::blue}};
  ImageCropper cropper;
  for (const auto& [zoom, pan, left, right] : cases) {
    QImage result;
    cropper.Open(photo, 512, [&](const QImage& cropped) { result = cropped; });
    cropper.ZoomTo(zoom);
    cropper.Pan(pan, pan);
    cropper.Crop_OnClick();
    ASSERT_EQ(result.size(), QSize(512, 512));
    EXPECT_EQ(result.pixelColor(0, 0).name(), left.name()) << zoom;
    EXPECT_EQ(result.pixelColor(511, 511).name(), right.name()) << zoom;
  }
}
