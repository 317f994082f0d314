/*
 * Models a player as plain state without any playback: the position stays put until Rewind or the
 * test changes it, and opening a video starts it at once.
 */
#pragma once

#include "platform/VideoPlayer.h"

// The test sets the measures and emits the events.
struct FakeVideoPlayer final : VideoPlayer {
  void SetOutput(QObject*) override {}
  void Open(const QUrl& url) override {
    Url = url.toString();
    IsPlaying = true;
  }
  // Without an open video this leaves the player stopped, as the address is empty.
  void Play() override { IsPlaying = !Url.isEmpty(); }
  void Pause() override { IsPlaying = false; }
  void Rewind() override { At = {}; }
  void SetMuted(bool muted) override { IsMuted = muted; }
  void Close() override {
    Url.clear();
    IsPlaying = false;
  }

  Duration Length() const override { return Total; }
  Duration Position() const override { return At; }
  QSize VideoSize() const override { return Size; }

  // Empty while no video is open.
  QString Url;
  bool IsPlaying = false;
  bool IsMuted = false;
  Duration Total{};
  Duration At{};
  QSize Size;
};
