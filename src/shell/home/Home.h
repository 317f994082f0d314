#pragma once

#include "platform/Service.h"
#include "shell/home/AuctionsShopPage.h"
#include "shell/home/LiveState.h"

namespace Scripts::Homes {

// The hub: header, pages and bottom navigation on top of the live state.
class Home : public Scripts::Homes::LiveState, public Service<Home> {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, CurrentPage)
  VIEW_STATE(Screen*, Content)
  VIEW_STATE(bool, AdQuizMenuItem)
  VIEW_STATE(bool, ClickVideoTutorial)
  VIEW_STATE(bool, BottomNavbar)

 public:
  Home();

  // The keys are "VIDEO", "QUIZ", "SHOP" and "REFERRALS".
  void AddPage(const QString& key, Screen& page) { _pages[key] = &page; }
  // Once every screen of the scene exists.
  void Start();

  // "SHOP" with the sub-key "SHOP" also selects the shop's tab.
  void Page(QString key, const QString& subKey = {});
  Q_INVOKABLE void ShowPage_OnClick(const QString& key) { Page(key); }
  Q_INVOKABLE void ShowShop_OnClick() { Page("SHOP", "SHOP"); }
  Q_INVOKABLE void SetUserImage() { emit AvatarRequested(); }
  Q_INVOKABLE void ShowUserProfile_OnClick() { emit ProfileRequested(); }
  Q_INVOKABLE void ShowNews_OnClick() { emit NewsRequested(); }
  void ShowBottomNavbar() { BottomNavbar = true; }
  void HideBottomNavbar() { BottomNavbar = false; }

  void OnBackKey();
  bool Paused() const { return _paused; }

  Homes::AuctionsShopPage AuctionsShopPage;

 signals:
  // What lies over the hub and does not outlast a change of page closes on this.
  void OnPageChange();
  void AvatarRequested();
  void ProfileRequested();
  void NewsRequested();

 private:
  void UpdateVideoTutorial(const QString& key);
  void SetPaused(bool paused);

  std::map<QString, Screen*> _pages;
  bool _paused = false;
  Instant _pauseDateTime;
};

}  // namespace Scripts::Homes
