#pragma once

#include <QThread>
#include <functional>

#include "platform/AudioOutput.h"

// Plays through the default output device, or not at all when there is none or the sound server did not answer in time.
// The device is opened at the first sound, and fed, on a thread of its own: a slow sound server never holds up a frame,
// nor a slow frame the music.
class QtAudioOutput final : public AudioOutput {
 public:
  QtAudioOutput();
  ~QtAudioOutput() override;

  void Play(const QUrl& clip, double volume, Repeat repeat) override;
  void SetVolume(const QUrl& clip, double volume) override;
  void Stop(const QUrl& clip) override;

 private:
  class Speaker;

  void WithMixer(std::function<void(AudioOutput&)> command);

  // Left to end by itself when a silent sound server holds it.
  QThread* _thread = new QThread;
  // Lives on the thread and ends with it.
  Speaker* _speaker = nullptr;
};
