/*
 * Play reads a clip's samples into a voice keyed by its URL, and Mix sums the next sample of every
 * voice. A voice that has run out adds silence until the block is full, then is erased. The voices
 * have no lock, so calls must not overlap.
 */
#include "platform/desktop/AudioMixer.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace {

QByteArray ReadWavSamples(const QUrl& clip) {
  constexpr qint64 kFileHeaderSize = 12;
  constexpr qint64 kChunkHeaderSize = 8;
  QFile file(clip.scheme() == "qrc" ? ':' + clip.path() : clip.toLocalFile());
  if (!file.open(QIODevice::ReadOnly) || !file.read(kFileHeaderSize).endsWith("WAVE")) return {};
  for (QByteArray chunk; (chunk = file.read(kChunkHeaderSize)).size() == kChunkHeaderSize;) {
    const qint64 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
    if (chunk.startsWith("data")) return file.read(std::min(size, file.bytesAvailable()));
    // Chunks are padded to an even length: after one of 5 bytes, 6 are skipped.
    file.skip(size + size % 2);
  }
  return {};
}

}  // namespace

void AudioMixer::Play(const QUrl& clip, double volume, Repeat repeat) {
  // Playing a clip again restarts it; an unreadable one gets an empty voice, which the next Mix
  // erases.
  _voices[clip] = {ReadWavSamples(clip), volume, repeat == Repeat::Loop};
}

void AudioMixer::SetVolume(const QUrl& clip, double volume) {
  if (const auto voice = _voices.find(clip); voice != _voices.end()) voice->second.Volume = volume;
}

void AudioMixer::Stop(const QUrl& clip) { _voices.erase(clip); }

double AudioMixer::Voice::NextSample() {
  if (HasEnded()) return 0;
  const auto sample = qFromLittleEndian<qint16>(Samples.constData() + Position);
  Position += sizeof sample;
  // Rewinding at once keeps a looping voice from looking ended when Mix erases.
  if (Loops && HasEnded()) Position = 0;
  return sample * Volume;
}

void AudioMixer::Mix(std::span<qint16> samples) {
  for (qint16& sample : samples) {
    double sum = 0;
    for (auto& [clip, voice] : _voices) sum += voice.NextSample();
    sample = static_cast<qint16>(std::clamp(sum, -32768.0, 32767.0));
  }
  std::erase_if(_voices, [](const auto& entry) { return entry.second.HasEnded(); });
}
