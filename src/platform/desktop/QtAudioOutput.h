#pragma once

#include <functional>

#include "platform/AudioOutput.h"
#include "platform/desktop/SoundProbe.h"

// Plays through the sound server's default output, or not at all while the server does not answer in time. The
// stream is opened at the first sound, and fed, on the sound thread: a slow sound server never holds up a frame, nor
// a slow frame the music. A stream that is lost is opened again at a later sound, at most every few seconds.
class QtAudioOutput final : public AudioOutput {
 public:
  // The stream's application, as the sound server lists it; a video's plays under the program's own name.
  static constexpr auto kClientName = "Tovrik sounds";

  explicit QtAudioOutput(SoundProbe& sound);
  ~QtAudioOutput() override;

  void Play(const QUrl& clip, double volume, Repeat repeat) override;
  void SetVolume(const QUrl& clip, double volume) override;
  void Stop(const QUrl& clip) override;

 private:
  class Speaker;

  void WithMixer(std::function<void(AudioOutput&)> command);

  SoundProbe& _sound;
  // Lives on the sound thread and ends there.
  Speaker* _speaker = nullptr;
};
