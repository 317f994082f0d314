/*
 * Builds and owns the desktop implementation of each facility. Platform::Of reads the members by
 * name, so renaming one of those breaks that template. Members are built from top to bottom, and
 * several take Settings, Http or Sound, which therefore have to stay above them.
 */
#pragma once

#include <QStandardPaths>

#include "platform/Config.h"
#include "platform/Preferences.h"
#include "platform/desktop/ClipboardShareSheet.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/FileDialogGallery.h"
#include "platform/desktop/KeychainCredentialStore.h"
#include "platform/desktop/LocalPhoneServices.h"
#include "platform/desktop/LocalPushClient.h"
#include "platform/desktop/LogAnalytics.h"
#include "platform/desktop/QtAudioOutput.h"
#include "platform/desktop/QtHttpClient.h"
#include "platform/desktop/QtLocationService.h"
#include "platform/desktop/QtVideoPlayer.h"
#include "platform/desktop/SimulatedStore.h"
#include "platform/desktop/SocketIoClient.h"
#include "platform/desktop/SoundProbe.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/UnavailableAdNetworks.h"

struct DesktopPlatform {
  explicit DesktopPlatform(const Config& config) : Settings(config) {}

  // Only a reference: the caller's configuration must outlive this object and the members that
  // were given it.
  const Config& Settings;
  SystemClock Time;
  DesktopDevice Desktop;
  // The generic location is not specific to one application, so the path adds a folder of its own.
  Preferences Choices{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tovrik/tovrik.ini"};
  KeychainCredentialStore Credentials{Settings};
  QtHttpClient Http;
  SocketIoClient Socket;
  SimulatedStore Store{Settings, Http};
  LocalPushClient Push{Settings, Http};
  // Before the two that play through it, and it outlives them.
  SoundProbe Sound;
  QtAudioOutput Audio{Sound};
  QtLocationService Location;
  FileDialogGallery Photos;
  LocalPhoneServices Sms{Settings, Http};
  // One object plays both parts, so Platform::Of hands out Sms under two names.
  PhoneVerification& Verification = Sms;
  QtVideoPlayer Player{Sound};
  ClipboardShareSheet Sharing;
  LogAnalyticsService Analytics;
  LogAppEventsService AppEvents;
  UnavailableAdMobNetwork AdMob;
  UnavailableAdColonyNetwork AdColony;
};
