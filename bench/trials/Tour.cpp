#include "trials/Tour.h"
QJsonObject TourSettings() { return {}; }
void TourEveryScreen(Driver& app) { app.Launch("medena_mila"); }
