/*
 * Answers questions about the device from fields that the test sets, and notes requests in others
 * without touching the real device.
 */
#pragma once

#include "platform/Device.h"

struct FakeDevice final : Device {
  QLocale::Language SystemLanguage() const override { return Language; }
  void OpenUrl(const QUrl& url) override { OpenedUrls.append(url.toString()); }
  void SetVideoMode(bool on) override { VideoMode = on; }
  void SetNeverSleep(bool on) override { NeverSleep = on; }
  /* Only raises a flag; the process and the calling code carry on. */
  void Quit() override { HasQuit = true; }
  bool WebEngineRefuses() const override { return RefusesPages; }
  qreal PixelRatio() const override { return ScreenRatio; }

  QLocale::Language Language = QLocale::Serbian;
  QStringList OpenedUrls;
  bool VideoMode = false;
  bool NeverSleep = false;
  bool HasQuit = false;
  bool RefusesPages = false;
  qreal ScreenRatio = 1;
};
