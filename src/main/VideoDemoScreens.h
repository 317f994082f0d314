#pragma once

#include "games/adquiz/VideoController.h"
#include "games/adquiz/VideoDemoQuestionFactory.h"

// The demo of the registration wizard: it starts with Video.PlayDemoVideo_OnClick and ends with Question's Finished.
struct VideoDemoScreens {
  VideoDemoQuestionFactory Question;
  VideoController Video;
};
