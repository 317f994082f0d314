#pragma once

#include <QFileInfo>
#include <QMap>

#include "platform/AudioOutput.h"

// Knows each clip by its key, such as "Button". No clip ends by itself.
struct FakeAudioOutput final : AudioOutput {
  void Play(const QUrl& clip, double volume, Repeat repeat) override {
    Played.append(KeyOf(clip));
    if (repeat == Repeat::Loop) Looped.append(KeyOf(clip));
    Volumes[KeyOf(clip)] = volume;
  }
  void SetVolume(const QUrl& clip, double volume) override {
    if (Volumes.contains(KeyOf(clip))) Volumes[KeyOf(clip)] = volume;
  }
  void Stop(const QUrl& clip) override { Volumes.remove(KeyOf(clip)); }

  static QString KeyOf(const QUrl& clip) { return QFileInfo(clip.path()).baseName(); }

  // Everything that was started, muted or not, and the part of it that loops.
  QStringList Played;
  QStringList Looped;
  // Of what has not been stopped.
  QMap<QString, double> Volumes;
};
