#pragma once

#include <QObject>
#include <map>

#include "platform/AudioOutput.h"
#include "platform/Service.h"
#include "platform/Subscription.h"
#include "shell/media/SoundName.h"

// The effects and the cross-faded music. What is switched off goes on playing unheard, and so does everything while the
// app is in the background.
class SoundManager : public QObject, public Service<SoundManager> {
  Q_OBJECT

 public:
  explicit SoundManager(AudioOutput& output);
  ~SoundManager() override;

  // None for a name that is no key.
  static SOUND_NAME FromName(const QString& name);
  // Empty for None.
  static QUrl GetSound(SOUND_NAME type);

  // Restarts the effect if it is playing.
  void PlaySoundSFX(SOUND_NAME type, double volume = 1);
  // None fades to silence.
  void PlaySoundBackGround(SOUND_NAME type);
  SOUND_NAME CurrentBgSound() const { return _music.Type; }

  bool IsSFXOn() const { return _sfxOn && !_silenced; }
  bool IsBGMusicOn() const { return _musicOn && !_silenced; }
  void SetSFXOn(bool on);
  void SetBGMusicOn(bool on);
  // For when the preferences have been wiped.
  void ReloadSwitches();

  // Neither touches the user's choice, in whatever order and however often they are called.
  void TurnOffSoundTemporary();
  void RecoverSoundState();

  void RecheckAllSound();
  // Stops and forgets everything that plays.
  void ClearAll();

 private:
  struct Track {
    SOUND_NAME Type = SOUND_NAME::None;
    // The volume, in steps of one frame of a fade.
    int Level = 0;
  };

  void Fade();
  void ApplyVolume(const Track& track);
  void Stop(Track& track);

  AudioOutput& _output;
  bool _sfxOn = true;
  bool _musicOn = true;
  bool _silenced = false;
  std::map<SOUND_NAME, double> _effectVolumes;
  Track _music;
  Track _fadingOut;
  Subscription _fade;
};
