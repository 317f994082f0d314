#pragma once

#include <QIODevice>
#include <map>

#include "platform/AudioOutput.h"

// Mixes the playing clips into one endless stream. Clips and stream are 16-bit mono PCM; clips are WAV files.
class AudioMixer final : public QIODevice, public AudioOutput {
 public:
  static constexpr int kSampleRate = 22050;

  AudioMixer();

  void Play(const QUrl& clip, double volume, Repeat repeat) override;
  void SetVolume(const QUrl& clip, double volume) override;
  void Stop(const QUrl& clip) override;

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return kSampleRate * sizeof(qint16); }

 private:
  struct Voice {
    QByteArray Samples;
    double Volume = 1;
    bool Loops = false;
    qsizetype Position = 0;

    bool HasEnded() const { return Position + qsizetype{sizeof(qint16)} > Samples.size(); }
    double NextSample();
  };

  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char*, qint64) override { return -1; }

  // Only a playing clip is held in memory.
  std::map<QUrl, Voice> _voices;
};
