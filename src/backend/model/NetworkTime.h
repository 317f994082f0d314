#pragma once

#include "platform/Service.h"
#include "platform/Time.h"

// The device's clock, corrected to the server's.
class NetworkTime : public Service<NetworkTime> {
 public:
  static void SetUtc(Instant serverTime);
  static Instant UtcNow();
  // The same moment, since an Instant has no zone.
  static Instant Now() { return UtcNow(); }

 private:
  Duration _difference{};
};
