#pragma once

#include <QTemporaryDir>

#include "platform/Preferences.h"

// The real preferences in a folder that ends with the test.
struct TempPreferences : private QTemporaryDir, Preferences {
  TempPreferences() : Preferences(filePath("preferences.ini")) {}
};
