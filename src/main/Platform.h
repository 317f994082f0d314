#pragma once

#include "platform/AdNetworks.h"
#include "platform/Analytics.h"
#include "platform/AudioOutput.h"
#include "platform/Gallery.h"
#include "platform/HttpClient.h"
#include "platform/LocationService.h"
#include "platform/PhoneVerification.h"
#include "platform/PurchaseService.h"
#include "platform/PushClient.h"
#include "platform/ShareSheet.h"
#include "platform/SmsInbox.h"
#include "platform/SocketClient.h"

// The facilities that are handed to their one user. The clock, the device, the preferences and the credential store
// serve everyone and are looked up.
struct Platform {
  // From anything that has implementations under the same names.
  static Platform Of(auto& parts) {
    return {
        .Http = parts.Http,
        .Socket = parts.Socket,
        .Store = parts.Store,
        .Push = parts.Push,
        .Audio = parts.Audio,
        .Sharing = parts.Sharing,
        .Location = parts.Location,
        .Photos = parts.Photos,
        .Sms = parts.Sms,
        .Verification = parts.Verification,
        .Analytics = parts.Analytics,
        .AppEvents = parts.AppEvents,
        .AdMob = parts.AdMob,
        .AdColony = parts.AdColony,
    };
  }

  HttpClient& Http;
  SocketClient& Socket;
  PurchaseService& Store;
  PushClient& Push;
  AudioOutput& Audio;
  ShareSheet& Sharing;
  LocationService& Location;
  Gallery& Photos;
  SmsInbox& Sms;
  PhoneVerification& Verification;
  AnalyticsService& Analytics;
  AppEventsService& AppEvents;
  AdMobNetwork& AdMob;
  AdColonyNetwork& AdColony;
};
