#pragma once

#include "platform/PushClient.h"

// The test emits the signals.
struct FakePushClient final : PushClient {
  void Initialize() override { ++Initializations; }

  int Initializations = 0;
};
