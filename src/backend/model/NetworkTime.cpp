#include "backend/model/NetworkTime.h"

#include <QDebug>

#include "platform/Clock.h"

// The time that the server's reading is assumed to have spent on its way here.
constexpr Duration kApproximateDelay = 100ms;

void NetworkTime::SetUtc(Instant serverTime) {
  const Instant deviceTime = Clock::Instance().Now();
  // A server that names no time must not move every countdown by two thousand years.
  Instance()._difference = serverTime == kEarliest ? 0s : serverTime + kApproximateDelay - deviceTime;
  qInfo().noquote() << "DateTime UTC - Local:" + ToUtc(deviceTime).toString(Qt::ISODateWithMs) +
                           ", Server:" + ToUtc(UtcNow()).toString(Qt::ISODateWithMs);
}

Instant NetworkTime::UtcNow() { return Clock::Instance().Now() + Instance()._difference; }
