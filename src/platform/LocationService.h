#pragma once

// Where the device is.
class LocationService {
 public:
  enum class State { Stopped, Initializing, Running, Failed };

  struct Position {
    bool operator==(const Position&) const = default;

    double Latitude = 0;
    double Longitude = 0;
  };

  virtual ~LocationService() = default;

  // Asks for the precise location unless it is granted already, and does not wait for the answer.
  virtual void RequestPermission() = 0;
  virtual bool IsEnabledByUser() = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual State Status() const = 0;
  // Meaningful while the service is running.
  virtual Position LastPosition() const = 0;
};
