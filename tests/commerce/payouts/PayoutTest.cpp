#include "support/app/AppTest.h"
