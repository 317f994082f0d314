#pragma once

#include <QVariantMap>
#include <memory>

#include "platform/LocationService.h"

class QGeoPositionInfoSource;

// A source of Qt Positioning. Its plugin is loaded when the location is first wanted.
class QtLocationService final : public LocationService {
 public:
  // The default is the desktop's own location service.
  explicit QtLocationService(QString plugin = "geoclue2", QVariantMap parameters = {{"desktopId", "tovrik"}});
  ~QtLocationService() override;

  // The desktop asks the user by itself, when the source starts.
  void RequestPermission() override {}
  bool IsEnabledByUser() override;
  void Start() override;
  void Stop() override;
  State Status() const override { return _state; }
  Position LastPosition() const override { return _position; }

 private:
  QGeoPositionInfoSource* Source();

  QString _plugin;
  QVariantMap _parameters;
  std::unique_ptr<QGeoPositionInfoSource> _source;
  State _state = State::Stopped;
  Position _position;
};
