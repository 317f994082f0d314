/*
 * Connects the registration wizard to the avatar chooser and the demo video. The wizard asks for
 * the demo, the video controller plays it, and the question factory's Finished hands control back
 * to the wizard.
 */
#include "games/adquiz/VideoController.h"
#include "games/adquiz/VideoDemoQuestionFactory.h"
#include "main/Scenes.h"
#include "shell/auth/AuthPage.h"
#include "shell/avatar/UserAvatarPopup.h"

namespace {

using Scripts::Auth::AuthPage;

class AuthScene final : public Scene {
 public:
  explicit AuthScene(const Platform& platform)
      : _wizard(platform.Sms, platform.Verification), _avatars(platform.Photos) {
    QObject::connect(&_wizard, &AuthPage::AvatarRequested, &_avatars, &UserAvatarPopup::Open);
    QObject::connect(&_wizard, &AuthPage::DemoRequested, &_video, &VideoController::PlayDemoVideo_OnClick);
    // The end of the demo is reported by the question factory, not by the controller that started
    // it.
    QObject::connect(&_demoQuestion, &VideoDemoQuestionFactory::Finished, &_wizard, &AuthPage::OnDemoFinished);
  }

 private:
  AuthPage _wizard;
  UserAvatarPopup _avatars;
  VideoDemoQuestionFactory _demoQuestion;
  VideoController _video;
};

}  // namespace

std::unique_ptr<Scene> MakeAuthScene(const Platform& platform) { return std::make_unique<AuthScene>(platform); }
