/*
 * Runs the hub: it swaps the pages, keeps the video tutorial's hint and restarts the app after a
 * long pause. Pages are registered by key before Start, which connects the socket, chooses the
 * first page and then shows the hub. Page changes Content, and SetPaused measures the time in the
 * background.
 */
#include "shell/home/Home.h"

#include "backend/realtime/ApiSocketIO.h"
#include "backend/signin/UserDataManager.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "shell/app/App.h"
#include "shell/app/SceneLoader.h"
#include "shell/ui/Popup.h"

namespace Scripts::Homes {
namespace {

// After longer than this in the background the live state is too old to trust.
constexpr Duration kLongestPause = 4s;

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

Home::Home() : LiveState("Home/HomeView"), BottomNavbar(true) {
  AddPage("SHOP", AuctionsShopPage);
  connect(&Device::Instance(), &Device::OnApplicationPause, this, &Home::SetPaused);
}

void Home::Start() {
  ApiSocketIO::Instance().Connect();
  Page("VIDEO");
  GetGiveaway();
  Show();
}

void Home::Page(QString key, const QString& subKey) {
  const auto& me = UserDataManager::Instance().Me();
  // While no user is loaded, the video item is offered.
  AdQuizMenuItem = !me || !me->AdQuizUnavailability;
  // Replaced before the comparison below, so asking for VIDEO while on QUIZ changes nothing.
  if (key == "VIDEO" && !AdQuizMenuItem) key = "QUIZ";
  // Selected before the early return, so the shop's tab also opens when SHOP is already the
  // current page.
  if (key == "SHOP" && subKey == "SHOP") AuctionsShopPage.ShowShop();
  if (key == CurrentPage) return;

  UpdateVideoTutorial(key);
  // Sent before CurrentPage changes, so listeners still find the old key there.
  emit OnPageChange();
  CurrentPage = key;
  const auto page = _pages.find(key);
  if (page == _pages.end()) return;
  if (Content != nullptr) Content->SetShown(false);
  Content = page->second;
  Content->SetShown(true);
}

void Home::UpdateVideoTutorial(const QString& key) {
  Preferences& preferences = Preferences::Instance();
  if (key == "VIDEO" && preferences.GetInt("tutorial_video_tab") == 0) preferences.Set("tutorial_video_tab", 1);
  // Read after the write above, so the visit to VIDEO itself takes the hint away.
  ClickVideoTutorial = preferences.GetInt("tutorial_quiz_apply") == 1 && preferences.GetInt("tutorial_video_tab") == 0;
}

void Home::OnBackKey() {
  if (Popup::Instance().IsOpen || SceneLoader::Instance().IsOpen) return;
  Popup::Instance().Confirm({.Key = "exit_game_popup",
                             .Title = App::T("exit_game_popup_title", "Exit"),
                             .Text = App::T("exit_game_popup_text", "Would you like to exit?"),
                             .TopButtonText = App::T("base_btn_ok", "OK"),
                             .BottomButtonText = App::T("base_btn_cancel", "Cancel"),
                             .Status = PopupStatus::Warning,
                             .TopActionButton = App::QuitGame},
                            this);
}

void Home::SetPaused(bool paused) {
  qInfo("PAUSED: %s", TrueOrFalse(paused));
  // A repeated pause must not move the start time, or the absence would come out too short.
  if (std::exchange(_paused, paused) == paused) return;
  if (paused) {
    _pauseDateTime = Clock::Instance().Now();
    qInfo("PAUSED connect:%s", TrueOrFalse(IsDisconnected()));
    return;
  }

  const Duration away = Clock::Instance().Now() - _pauseDateTime;
  qInfo("UNPAUSED connect:%s", TrueOrFalse(IsDisconnected()));
  qInfo("UNPAUSED TotalSeconds:%g", TotalSeconds(away));
  qInfo("UNPAUSED IdleTimerDisabled: %s", TrueOrFalse(App::Instance().IdleTimerDisabled));
  // Exactly 4 seconds still resumes and 5 seconds restart, unless IdleTimerDisabled is set.
  if (away <= kLongestPause || App::Instance().IdleTimerDisabled) return;
  if (Popup::Instance().IsOpen) Popup::Instance().Close();
  ApiSocketIO::Instance().LeaveAllRooms();
  App::Restart();
}

}  // namespace Scripts::Homes
