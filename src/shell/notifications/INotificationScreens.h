#pragma once

#include <QtGlobal>

namespace Scripts::Notifications {

// The feature screens of the hub's scene, as far as a notification asks about them or leads to them.
class INotificationScreens {
 public:
  virtual ~INotificationScreens() = default;

  // A video, a question or a survey is on screen.
  virtual bool IsPlaying() const = 0;
  virtual bool IsTeamChatOpen() const = 0;
  virtual bool IsChallengePageOpen() const = 0;
  virtual bool IsTeamTabShown() const = 0;

  virtual void OpenQuiz() = 0;
  virtual void OpenSuperChallenge() = 0;
  // Also reloads the page when it is open.
  virtual void OpenChallenges() = 0;
  virtual void OpenChallengeResult(qint64 challengeId) = 0;
  virtual void OpenAuction(qint64 auctionId) = 0;
  // Only if the list is shown.
  virtual void ReloadAuctions() = 0;
  virtual void OpenProfile() = 0;
  virtual void OpenPayouts(int tab) = 0;
  virtual void OpenTeamChat() = 0;
  // These select a tab and leave the hub's page as it is.
  virtual void ShowTeams() = 0;
  virtual void ShowReferrals() = 0;
  virtual void SetReferralsTab(int tab) = 0;
};

}  // namespace Scripts::Notifications
