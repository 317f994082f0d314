#pragma once

#include "platform/ShareSheet.h"

namespace Scripts::Referrals {

class Share {
 public:
  explicit Share(ShareSheet& sheet) : _sheet(sheet) {}

  // Offers the user's invitation to the app.
  void Referral() const;

 private:
  ShareSheet& _sheet;
};

}  // namespace Scripts::Referrals
