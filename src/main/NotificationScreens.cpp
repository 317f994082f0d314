/*
 * Answers the notification router's questions about what is open and carries out its requests to
 * open, show or reload something. No screen is kept here: each method looks its screen up through
 * Instance() at the moment of the call. The screens must therefore exist whenever the router
 * calls, which is why HomeScene declares this object after the groups that own them.
 */
#include "main/NotificationScreens.h"

#include "commerce/auctions/AuctionList.h"
#include "commerce/auctions/InfoPopup.h"
#include "commerce/payouts/PaymentHistoryPopup.h"
#include "games/adquiz/AdQuizQuestionFactory.h"
#include "games/adquiz/VideoController.h"
#include "games/challenge/ChallengePage.h"
#include "games/challenge/Question.h"
#include "games/challenge/Results.h"
#include "games/profiling/Profiling.h"
#include "games/superchallenge/Question.h"
#include "games/superchallenge/SuperChallengePage.h"
#include "games/trivia/QuizPage.h"
#include "games/trivia/QuizQuestions.h"
#include "social/profile/UserProfile.h"
#include "social/referrals/TeamAndReferralsPage.h"
#include "social/referrals/UserReferrals.h"
#include "social/teams/MessagesPopup.h"

// True as soon as one of these six is open: ad video, ad quiz, survey, live quiz, super challenge
// question or challenge question. Another kind of game has to be added here to count as playing.
bool NotificationScreens::IsPlaying() const {
  return VideoController::Instance().IsOpen || AdQuizQuestionFactory::Instance().IsOpen ||
         Profiling::Instance().IsOpen || Scripts::TriviaQuizzes::QuizQuestions::Instance().IsOpen ||
         Scripts::SuperChallenges::Question::Instance().IsOpen || Scripts::Challenges::Question::Instance().IsOpen;
}

bool NotificationScreens::IsTeamChatOpen() const { return Scripts::Teams::MessagesPopup::Instance().IsOpen; }

bool NotificationScreens::IsChallengePageOpen() const { return Scripts::Challenges::ChallengePage::Instance().IsOpen; }

// Both are asked, so a closed page gives false whichever of its tabs is active.
bool NotificationScreens::IsTeamTabShown() const {
  return TeamAndReferralsPage::Instance().IsOpen && TeamAndReferralsPage::Instance().TeamsIsActive();
}

void NotificationScreens::OpenQuiz() { Scripts::TriviaQuizzes::QuizPage::Instance().Open(); }

void NotificationScreens::OpenSuperChallenge() { Scripts::SuperChallenges::SuperChallengePage::Instance().Open(); }

// Passes true, whereas the hub's own request in ChallengeScreens passes nothing.
void NotificationScreens::OpenChallenges() { Scripts::Challenges::ChallengePage::Instance().Open(true); }

void NotificationScreens::OpenChallengeResult(qint64 challengeId) {
  Scripts::Challenges::Results::Instance().Open(challengeId);
}

void NotificationScreens::OpenAuction(qint64 auctionId) { Scripts::Auctions::InfoPopup::Instance().Open(auctionId); }

// Does nothing while the list is closed, so a push starts no load for a list that nobody sees.
void NotificationScreens::ReloadAuctions() {
  if (auto& list = Scripts::Auctions::AuctionList::Instance(); list.IsOpen) list.LoadData(1);
}

void NotificationScreens::OpenProfile() { Scripts::Profile::UserProfile::Instance().Open(); }

void NotificationScreens::OpenPayouts(int tab) { Scripts::Profile::PaymentHistoryPopup::Instance().Open(tab); }

void NotificationScreens::OpenTeamChat() { Scripts::Teams::MessagesPopup::Instance().Open(); }

void NotificationScreens::ShowTeams() { TeamAndReferralsPage::Instance().ShowTeams(); }

void NotificationScreens::ShowReferrals() { TeamAndReferralsPage::Instance().ShowReferrals(); }

// Goes to the inner referrals screen, while ShowTeams and ShowReferrals go to the page around it.
void NotificationScreens::SetReferralsTab(int tab) { Scripts::Referrals::UserReferrals::Instance().SetActiveTab(tab); }
