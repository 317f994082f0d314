/*
 * Wraps a Qt Positioning source, created at first need, in a small state machine: Start leads to
 * Initializing, the first valid position to Running, and an error before that to Failed.
 */
#include "platform/desktop/QtLocationService.h"

#include <QGeoPositionInfoSource>

QtLocationService::QtLocationService(QString plugin, QVariantMap parameters)
    : _plugin(std::move(plugin)), _parameters(std::move(parameters)) {}

QtLocationService::~QtLocationService() = default;

QGeoPositionInfoSource* QtLocationService::Source() {
  if (_source) return _source.get();
  _source.reset(QGeoPositionInfoSource::createSource(_plugin, _parameters, nullptr));
  if (!_source) return nullptr;
  QObject::connect(_source.get(), &QGeoPositionInfoSource::positionUpdated, [this](const QGeoPositionInfo& info) {
    // An update that still arrives after Stop would otherwise set the state back to Running.
    if (_state == State::Stopped || !info.coordinate().isValid()) return;
    _position = {info.coordinate().latitude(), info.coordinate().longitude()};
    _state = State::Running;
  });
  QObject::connect(_source.get(), &QGeoPositionInfoSource::errorOccurred, [this] {
    // Once running, an error leaves the state and the last position as they are.
    if (_state == State::Initializing) _state = State::Failed;
  });
  return _source.get();
}

bool QtLocationService::IsEnabledByUser() {
  // Access is refused both where the user has switched the service off and where there is none.
  return Source() != nullptr && Source()->error() != QGeoPositionInfoSource::AccessError;
}

void QtLocationService::Start() {
  if (_state == State::Running) return;
  Stop();
  // Set before startUpdates, because an error raised during that call counts only while
  // Initializing.
  _state = Source() != nullptr ? State::Initializing : State::Failed;
  if (_source) _source->startUpdates();
}

void QtLocationService::Stop() {
  if (std::exchange(_state, State::Stopped) != State::Stopped && _source) _source->stopUpdates();
}
