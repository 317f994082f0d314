/*
 * Gives the notification router its view of the screens: the router gets the push client and this
 * object, and calls back through the interface.
 */
#pragma once

#include "shell/notifications/NotificationMenager.h"

// Connects push notifications to the screens of every feature.
class NotificationScreens final : public Scripts::Notifications::INotificationScreens {
 public:
  // The base is complete when the router is built, so even calls made from its constructor reach
  // these overrides.
  explicit NotificationScreens(PushClient& push) : _router(push, *this) {}

  bool IsPlaying() const override;
  bool IsTeamChatOpen() const override;
  bool IsChallengePageOpen() const override;
  bool IsTeamTabShown() const override;

  void OpenQuiz() override;
  void OpenSuperChallenge() override;
  void OpenChallenges() override;
  void OpenChallengeResult(qint64 challengeId) override;
  void OpenAuction(qint64 auctionId) override;
  void ReloadAuctions() override;
  void OpenProfile() override;
  void OpenPayouts(int tab) override;
  void OpenTeamChat() override;
  void ShowTeams() override;
  void ShowReferrals() override;
  void SetReferralsTab(int tab) override;

 private:
  Scripts::Notifications::NotificationMenager _router;
};
