/*
 * Records analytics calls in plain fields that a test reads back, with both fakes building their
 * event texts through DescribeEvent.
 */
#pragma once

#include "platform/Analytics.h"

// Both keep each event as "name" or "name parameter=value".

struct FakeAnalyticsService final : AnalyticsService {
  void LogEvent(const QString& name, const QVariantMap& parameters) override {
    Events.append(DescribeEvent(name, parameters));
    LastParameters = parameters;
  }

  QStringList Events;
  QVariantMap LastParameters;
};

struct FakeAppEventsService final : AppEventsService {
  bool IsInitialized() const override { return Initialized; }
  // The callback is only stored: initialisation ends when the test runs OnInitialized, and
  // Initialized keeps whatever value the test gave it.
  void Initialize(Action onComplete) override { OnInitialized = std::move(onComplete); }
  void ActivateApp() override { ++Activations; }
  void LogAppEvent(const QString& name, double, const QVariantMap& parameters) override {
    Events.append(DescribeEvent(name, parameters));
  }

  bool Initialized = true;
  Action OnInitialized;
  int Activations = 0;
  QStringList Events;
};
