#pragma once

#include "shell/device/RateApp.h"
#include "shell/home/GamePage.h"
#include "shell/home/Home.h"
#include "shell/home/HomePage.h"
#include "shell/news/News.h"

// The hub and its own pages, to which every feature connects its screens.
struct HubScreens {
  HubScreens() {
    Home.AddPage("VIDEO", Video);
    Home.AddPage("QUIZ", Games);
    QObject::connect(&Home, &Scripts::Homes::Home::NewsRequested, &NewsPage, [this] { NewsPage.Open(); });
  }

  Scripts::Homes::Home Home;
  Scripts::Homes::HomePage Video;
  Scripts::Homes::GamePage Games;
  News NewsPage;
  RateApp Rating{App::Instance().Config};
};
