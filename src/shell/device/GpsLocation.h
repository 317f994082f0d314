#pragma once

#include <QObject>

#include "platform/LocationService.h"
#include "platform/Service.h"
#include "platform/Subscription.h"
#include "platform/Time.h"

// Uploads the device's position after sign-in, and again whenever it has moved by the next reading.
class GpsLocation : public QObject, public Service<GpsLocation> {
 public:
  static constexpr int MaxWaitSeconds = 5;
  static constexpr int UpdateWaitSeconds = 900;

  explicit GpsLocation(LocationService& service);
  ~GpsLocation() override;

  // Starts the routine over, with a reading at once.
  void Run();

 private:
  void Read();
  void ReadAfter(Duration delay);
  void AwaitReading(int secondsLeft);
  void Upload(const LocationService::Position& position);

  LocationService& _service;
  LocationService::Position _location;
  // The retries left after a failed reading. They are never restored.
  int _attempts = 5;
  Subscription _routine;
};
