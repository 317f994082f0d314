#pragma once

#include <QUrl>

// Plays any number of clips at once, each at most once at a time. A clip that cannot be played is silence, not an
// error.
class AudioOutput {
 public:
  enum class Repeat { Once, Loop };

  virtual ~AudioOutput() = default;

  // From the start, also when the clip is playing. The volume runs from 0 to 1; at 0 the clip goes on unheard.
  virtual void Play(const QUrl& clip, double volume, Repeat repeat) = 0;
  // These two do nothing to a clip that is not playing.
  virtual void SetVolume(const QUrl& clip, double volume) = 0;
  virtual void Stop(const QUrl& clip) = 0;
};
