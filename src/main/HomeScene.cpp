/*
 * Composes the hub with the screens of every feature. Each group connects itself to the hub in its
 * constructor, and Start runs in the constructor's body, when all of them are connected.
 */
#include "main/AdQuizScreens.h"
#include "main/AuctionScreens.h"
#include "main/AvatarScreens.h"
#include "main/ChallengeScreens.h"
#include "main/HubScreens.h"
#include "main/NotificationScreens.h"
#include "main/ProfileScreens.h"
#include "main/Scenes.h"
#include "main/ShopScreens.h"
#include "main/TeamAndReferralScreens.h"
#include "main/TriviaScreens.h"

namespace {

class HomeScene final : public Scene {
 public:
  explicit HomeScene(const Platform& platform) : _platform(platform) { _hub.Home.Start(); }

 private:
  // Declared first because the groups below take their services from it.
  const Platform _platform;
  HubScreens _hub;
  AvatarScreens _avatars{_hub, _platform.Photos};
  AuctionScreens _auctions{_hub};
  AdQuizScreens _adQuiz{_hub};
  // Before the shop, whose constructor connects to UserProfile::Instance().
  ProfileScreens _profile{_hub};
  ShopScreens _shop{_hub};
  TeamAndReferralScreens _teams{_hub, _platform};
  ChallengeScreens _challenges{_hub};
  TriviaScreens _trivia{_hub};
  NotificationScreens _notifications{_platform.Push};
};

}  // namespace

std::unique_ptr<Scene> MakeHomeScene(const Platform& platform) { return std::make_unique<HomeScene>(platform); }
