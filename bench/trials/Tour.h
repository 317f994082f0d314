#pragma once

#include "support/window/Driver.h"

// The server's settings for the tour: nothing happens there until it is asked for.
QJsonObject TourSettings();

// Launches the program, opens and closes every screen by tapping, and ends on the hub as medena_mila. It names any
// screen that it missed on the error output.
void TourEveryScreen(Driver& app);
