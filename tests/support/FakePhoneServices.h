/*
 * Lets a test play the user and the phone: calls park their callbacks in public fields, and the
 * test runs them when it wants the answer to arrive. A newer call replaces the callback of an
 * older one. Only the gallery's permission request can be withdrawn through its subscription; the
 * others return an empty one, so their callbacks stay in place.
 */
#pragma once

#include <QStringList>

#include "platform/Gallery.h"
#include "platform/LocationService.h"
#include "platform/PhoneVerification.h"
#include "platform/SmsInbox.h"

// Each keeps the callbacks of its latest call for the test to run.

struct FakeSmsInbox final : SmsInbox {
  Subscription Listen(SmsCallback onComplete) override {
    Deliver = std::move(onComplete);
    return {};
  }

  SmsCallback Deliver;
};

struct FakePhoneVerification final : PhoneVerification {
  Subscription Verify(const QString&, Duration, const QString& resendHandle, Reactions reactions) override {
    // Adds one entry for each call, even for an empty handle, so the list's size is the number of
    // verifications.
    ResendHandles += resendHandle;
    React = std::move(reactions);
    return {};
  }
  Subscription SignIn(const Credential& credential, OnText onIdToken, OnText onFailure) override {
    Offered = credential;
    Accept = std::move(onIdToken);
    Refuse = std::move(onFailure);
    return {};
  }

  QStringList ResendHandles;
  Reactions React;
  Credential Offered;
  OnText Accept;
  OnText Refuse;
};

struct FakeGallery final : Gallery {
  Permission ReadPermission() const override { return Granted; }
  Subscription RequestReadPermission(Answered onAnswer) override {
    Ask = std::move(onAnswer);
    return Subscription([this] { Ask = nullptr; });
  }
  // The user's answer to the request that is open, if any.
  void Answer(Permission permission) {
    // Set before the callback runs, so that ReadPermission already agrees with the answer it
    // receives.
    Granted = permission;
    // Ask is emptied first, so a callback that requests again leaves its new request open.
    if (const Answered ask = std::exchange(Ask, nullptr)) ask(permission);
  }
  Subscription PickImage(const QString&, const QString&, Picked onPicked) override {
    Pick = std::move(onPicked);
    return {};
  }

  Permission Granted = Permission::ShouldAsk;
  Answered Ask;
  Picked Pick;
};

// Switched off until a test wants it.
struct FakeLocationService final : LocationService {
  void RequestPermission() override {}
  bool IsEnabledByUser() override { return Enabled; }
  void Start() override { ++Starts; }
  void Stop() override {}
  State Status() const override { return Reported; }
  Position LastPosition() const override { return Here; }

  bool Enabled = false;
  // Counts starts only; Stop does not lower it or change Reported.
  int Starts = 0;
  State Reported = State::Running;
  Position Here;
};
