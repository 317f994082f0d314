#include "main/AdQuizScreens.h"
#include "main/AuctionScreens.h"
#include "main/HubScreens.h"
#include "main/ProfileScreens.h"
#include "main/Scenes.h"
#include "main/ShopScreens.h"

namespace {

class HomeScene final : public Scene {
 public:
  HomeScene() { _hub.Home.Start(); }

 private:
  HubScreens _hub;
  AuctionScreens _auctions{_hub};
  AdQuizScreens _adQuiz{_hub};
  ProfileScreens _profile{_hub};
  ShopScreens _shop{_hub};
};

}  // namespace

std::unique_ptr<Scene> MakeHomeScene(const Platform&) { return std::make_unique<HomeScene>(); }
