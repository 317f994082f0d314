/*
 * Reads the position, uploads it if it has changed and comes back after 900 seconds. Read,
 * AwaitReading and ReadAfter hand over to one another through _routine, which holds the next step
 * that is due.
 */
#include "shell/device/GpsLocation.h"

#include <QDebug>

#include "backend/api/Api.h"
#include "backend/rest/Redact.h"
#include "platform/Clock.h"
#include "shell/text/Formats.h"

GpsLocation::GpsLocation(LocationService& service) : _service(service) { _service.RequestPermission(); }

GpsLocation::~GpsLocation() { _service.Stop(); }

void GpsLocation::Run() {
  // Read may return without planning a step, so the old one has to be dropped here or it would
  // still fire.
  _routine.Dispose();
  Read();
}

void GpsLocation::Read() {
  if (!_service.IsEnabledByUser()) return;
  _service.Start();
  AwaitReading(MaxWaitSeconds);
}

void GpsLocation::ReadAfter(Duration delay) {
  _routine = Clock::Instance().After(delay, [this] { Read(); });
}

void GpsLocation::AwaitReading(int secondsLeft) {
  if (secondsLeft == 0) return;
  const LocationService::State state = _service.Status();
  if (state == LocationService::State::Initializing) {
    // From 5, the status is checked at 5, 4, 3, 2 and 1, a second apart.
    _routine = Clock::Instance().After(1s, [this, secondsLeft] { AwaitReading(secondsLeft - 1); });
  } else if (state == LocationService::State::Running) {
    Upload(_service.LastPosition());
    _service.Stop();
    ReadAfter(std::chrono::seconds(UpdateWaitSeconds));
  } else {
    qInfo("Location: Unable to determine location");
    // Five failures are each followed by a retry; the sixth ends the routine.
    if (_attempts <= 0) return;
    --_attempts;
    ReadAfter(1s);
  }
}

void GpsLocation::Upload(const LocationService::Position& position) {
  if (std::exchange(_location, position) == position) return;
  const QString latitude = Formats::CI.Number(position.Latitude);
  const QString longitude = Formats::CI.Number(position.Longitude);
  Send(Api::Instance().UpdateMyLoacation(latitude, longitude), this, [latitude, longitude] {
    // Where a player lives stays out of the log.
    qInfo().noquote() << "Location: Updated:" << Redact::Text(latitude + ", " + longitude);
  });
}
