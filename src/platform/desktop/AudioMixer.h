#pragma once

#include <QByteArray>
#include <map>
#include <span>

#include "platform/AudioOutput.h"

// Mixes the playing clips into one endless stream. Clips and stream are 16-bit mono PCM; clips are WAV files.
class AudioMixer final : public AudioOutput {
 public:
  static constexpr int kSampleRate = 22050;

  void Play(const QUrl& clip, double volume, Repeat repeat) override;
  void SetVolume(const QUrl& clip, double volume) override;
  void Stop(const QUrl& clip) override;

  // The next samples of the stream.
  void Mix(std::span<qint16> samples);

 private:
  struct Voice {
    QByteArray Samples;
    double Volume = 1;
    bool Loops = false;
    qsizetype Position = 0;

    bool HasEnded() const { return Position + qsizetype{sizeof(qint16)} > Samples.size(); }
    double NextSample();
  };

  // Only a playing clip is held in memory.
  std::map<QUrl, Voice> _voices;
};
