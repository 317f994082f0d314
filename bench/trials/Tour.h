#pragma once

#include <QSet>

#include "support/window/Driver.h"

// A player who opens and closes every screen. Nothing happens on their server until it is asked for.
class Tour : public Driver {
 public:
  Tour();

  // Ends on the hub as medena_mila, and names on the error output any screen that it has missed.
  void Walk();

 private:
  // TourShell.cpp
  void Register();
  void SignIn();
  void VisitShell();
  void VisitProfile();
  void VisitTeams();
  void VisitShop();
  void VisitAuctions();
  // TourGames.cpp
  void PlayVideoQuiz();
  void PlayLiveQuiz();
  void PlaySuperChallenge();
  void PlayChallenge();

  void TapEach(const QStringList& paths);
  void AwaitRoom(const QString& prefix);
  void NoteViews();
  QStringList MissedViews() const;

  QSet<QString> _seenViews;
};
