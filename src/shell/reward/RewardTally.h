#pragma once

#include <QObject>

#include "platform/Service.h"

// The tokens collected during registration. While the wizard keeps one, every counter shows it and adds to it, and the
// user's record is left alone.
class RewardTally : public QObject, public Service<RewardTally> {
  Q_OBJECT

 public:
  int Total() const { return _total; }

  void Set(int total) {
    _total = total;
    emit UpdateTokens(total);
  }

 signals:
  void UpdateTokens(int total);

 private:
  int _total = 0;
};
