#pragma once

#include "support/LogCapture.h"
#include "support/Testing.h"
#include "support/window/Driver.h"

// A test that drives the real window. Any QML warning or missing text key fails it.
class Journey : public testing::Test, public Driver {
 protected:
  explicit Journey(const QJsonObject& serverSettings = {});
  ~Journey() override;

  void LaunchToHub(const QString& username = "medena_mila");

  // Saves build/screenshots/<name>.png, and fails the test if the screen has a flaw that can be measured.
  void Screenshot(const QString& name);

  LogCapture Log;
};
