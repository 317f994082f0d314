/*
 * Plays one-shot effects and a looping music track, which a frame callback cross-fades with the
 * one before it. Muting only sets volumes to 0, so clips keep their position. Volumes follow from
 * the stored switches, the _silenced flag and each track's level, and RecheckAllSound applies them
 * again after a switch changes.
 */
#include "shell/media/SoundManager.h"

#include <QMetaEnum>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace {

constexpr auto kSfxPreference = "sound_fx";
constexpr auto kMusicPreference = "bg_music";
constexpr double kMusicVolume = 0.4;
constexpr int kFadeFrames = 160;

}  // namespace

SoundManager::SoundManager(AudioOutput& output) : _output(output) {
  ReloadSwitches();
  connect(&Device::Instance(), &Device::OnApplicationPause, this,
          [this](bool paused) { paused ? TurnOffSoundTemporary() : RecoverSoundState(); });
}

SoundManager::~SoundManager() { ClearAll(); }

SOUND_NAME SoundManager::FromName(const QString& name) {
  const int value = QMetaEnum::fromType<SOUND_NAME>().keyToValue(name.toLatin1().constData());
  return value < 0 ? SOUND_NAME::None : static_cast<SOUND_NAME>(value);
}

QUrl SoundManager::GetSound(SOUND_NAME type) {
  if (type == SOUND_NAME::None) return {};
  return QString("qrc:/sounds/%1.wav").arg(QMetaEnum::fromType<SOUND_NAME>().valueToKey(static_cast<int>(type)));
}

void SoundManager::PlaySoundSFX(SOUND_NAME type, double volume) {
  if (type == SOUND_NAME::None) return;
  // Remembered so that RecheckAllSound can bring the effect back at its own volume after a mute.
  _effectVolumes[type] = volume;
  _output.Play(GetSound(type), IsSFXOn() ? volume : 0, AudioOutput::Repeat::Once);
}

void SoundManager::PlaySoundBackGround(SOUND_NAME type) {
  if (type == _music.Type) return;
  // Only two tracks are kept, so one still fading out is cut off here. This has to come before
  // Play: clips are addressed by URL, and on a return to the track that is fading out, a later
  // Stop would end the clip just started.
  Stop(_fadingOut);
  _fadingOut = std::exchange(_music, {type});
  if (type != SOUND_NAME::None) _output.Play(GetSound(type), 0, AudioOutput::Repeat::Loop);
  _fade = Clock::Instance().EveryFrame([this] { Fade(); });
}

void SoundManager::Fade() {
  ++_music.Level;
  ApplyVolume(_music);
  // The old track falls from the level it had reached. One replaced at level 40 stops on the 40th
  // frame, while the new one goes on rising to 160. After that the slot is None and Stop does
  // nothing.
  if (--_fadingOut.Level > 0) {
    ApplyVolume(_fadingOut);
  } else {
    Stop(_fadingOut);
  }
  // The old music had no further to fall than the new one had to rise.
  if (_music.Level == kFadeFrames) _fade.Dispose();
}

void SoundManager::ApplyVolume(const Track& track) {
  if (track.Type == SOUND_NAME::None) return;
  // At level 80 of 160 the music plays at 0.4 * 80 / 160 = 0.2.
  _output.SetVolume(GetSound(track.Type), IsBGMusicOn() ? kMusicVolume * track.Level / kFadeFrames : 0);
}

void SoundManager::Stop(Track& track) {
  if (track.Type != SOUND_NAME::None) _output.Stop(GetSound(track.Type));
  track = {};
}

void SoundManager::SetSFXOn(bool on) {
  _sfxOn = on;
  Preferences::Instance().Set(kSfxPreference, on ? 1 : 0);
  RecheckAllSound();
}

void SoundManager::SetBGMusicOn(bool on) {
  _musicOn = on;
  Preferences::Instance().Set(kMusicPreference, on ? 1 : 0);
  RecheckAllSound();
}

void SoundManager::ReloadSwitches() {
  _sfxOn = Preferences::Instance().GetInt(kSfxPreference, 1) == 1;
  _musicOn = Preferences::Instance().GetInt(kMusicPreference, 1) == 1;
  RecheckAllSound();
}

void SoundManager::TurnOffSoundTemporary() {
  _silenced = true;
  RecheckAllSound();
}

void SoundManager::RecoverSoundState() {
  // The flag is lifted before the setters run, because the RecheckAllSound they call reads it.
  if (!std::exchange(_silenced, false)) return;
  SetSFXOn(_sfxOn);
  SetBGMusicOn(_musicOn);
}

void SoundManager::RecheckAllSound() {
  ApplyVolume(_music);
  ApplyVolume(_fadingOut);
  for (const auto& [type, volume] : _effectVolumes) _output.SetVolume(GetSound(type), IsSFXOn() ? volume : 0);
}

void SoundManager::ClearAll() {
  _fade.Dispose();
  Stop(_music);
  Stop(_fadingOut);
  for (const auto& [type, volume] : std::exchange(_effectVolumes, {})) _output.Stop(GetSound(type));
}
