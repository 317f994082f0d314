/*
 * Checks how music fades, how the switches mute sounds, and whether each clip has the mixer's
 * format. The manager plays into a fake output that records volumes and starts, while the fake
 * clock moves the fades on by whole frames. The switches are checked both in the volumes and in
 * the stored preferences, since muting must not stop a sound.
 */
#include <QFile>
#include <QMetaEnum>
#include <QtEndian>

#include "platform/desktop/AudioMixer.h"
#include "shell/media/SoundManager.h"
#include "support/FakeAudioOutput.h"
#include "support/FakeClock.h"
#include "support/FakeDevice.h"
#include "support/TempPreferences.h"
#include "support/Testing.h"

namespace {

using enum SOUND_NAME;

struct SoundManagerTest : testing::Test {
  void Frames(int count) { clock.Advance(count * Clock::kFrame); }

  // The order matters: members are built from top to bottom and destroyed in reverse, so the
  // manager comes last and its output outlives it.
  FakeClock clock;
  FakeDevice device;
  TempPreferences preferences;
  FakeAudioOutput output;
  SoundManager sound{output};
};

TEST_F(SoundManagerTest, MusicCrossFadesAndIsNotRestarted) {
  sound.PlaySoundBackGround(BG_Home);
  Frames(200);
  sound.PlaySoundBackGround(BG_Home);
  EXPECT_DOUBLE_EQ(output.Volumes["BG_Home"], 0.4);

  sound.PlaySoundBackGround(BG_Shop);
  // A fade moves 0.1 in 40 frames, so the full 0.4 takes 160. Here both tracks are a quarter
  // through, and the 120 frames below complete the change.
  Frames(40);
  EXPECT_DOUBLE_EQ(output.Volumes["BG_Home"], 0.3);
  EXPECT_DOUBLE_EQ(output.Volumes["BG_Shop"], 0.1);
  Frames(120);
  EXPECT_EQ(output.Volumes.keys(), QStringList{"BG_Shop"});
  EXPECT_EQ(output.Looped, (QStringList{"BG_Home", "BG_Shop"}));
}

TEST_F(SoundManagerTest, QuickSwitchesEndWithOnlyTheLastMusic) {
  for (const SOUND_NAME music : {BG_Home, BG_Shop, BG_QuizWait}) {
    sound.PlaySoundBackGround(music);
    // Sixty frames are too few for a fade, so each switch interrupts the one before, and at most
    // two tracks may remain.
    Frames(60);
    EXPECT_LE(output.Volumes.size(), 2);
  }
  sound.PlaySoundBackGround(None);
  Frames(10);
  // Music asked for again while it fades out begins at 0 and needs the full 160 frames.
  sound.PlaySoundBackGround(BG_QuizWait);
  EXPECT_EQ(output.Volumes["BG_QuizWait"], 0);
  Frames(160);
  EXPECT_EQ(output.Volumes.keys(), QStringList{"BG_QuizWait"});
  EXPECT_DOUBLE_EQ(output.Volumes["BG_QuizWait"], 0.4);

  sound.PlaySoundBackGround(None);
  Frames(160);
  EXPECT_TRUE(output.Volumes.isEmpty());
}

TEST_F(SoundManagerTest, WhatIsSwitchedOffPlaysOnUnheard) {
  sound.SetSFXOn(false);
  sound.SetBGMusicOn(false);
  sound.PlaySoundSFX(Drop, 0.3);
  sound.PlaySoundBackGround(BG_Home);
  Frames(160);
  sound.SetSFXOn(true);
  EXPECT_EQ(output.Volumes["Drop"], 0.3);
  EXPECT_EQ(output.Volumes["BG_Home"], 0);
  EXPECT_EQ(preferences.GetInt("bg_music", -1), 0);

  // Without stored values both switches count as on. The music is at 0.4 at once, since its fade
  // ran on unheard, and the list of starts shows that nothing was played anew.
  preferences.DeleteAll();
  sound.ReloadSwitches();
  EXPECT_DOUBLE_EQ(output.Volumes["BG_Home"], 0.4);
  EXPECT_EQ(output.Played, (QStringList{"Drop", "BG_Home"}));
}

TEST_F(SoundManagerTest, NoOrderOfBackgroundNoticesChangesTheSwitches) {
  sound.SetBGMusicOn(false);
  sound.PlaySoundSFX(Timer);
  // Begins with a return that had no pause and repeats both notices. The pause mutes without
  // touching the stored switches, so a second one cannot turn the mute into the user's choice.
  for (const bool paused : {false, true, true, false, false}) {
    emit device.OnApplicationPause(paused);
    EXPECT_EQ(sound.IsSFXOn(), !paused);
    EXPECT_EQ(output.Volumes["Timer"], paused ? 0 : 1);
    EXPECT_FALSE(sound.IsBGMusicOn());
    EXPECT_EQ(preferences.GetInt("sound_fx", 1), 1);
    EXPECT_EQ(preferences.GetInt("bg_music", 1), 0);
  }
}

TEST(SoundClips, EveryKeyHasOneInTheFormatOfTheMixer) {
  EXPECT_EQ(SoundManager::FromName("Applause"), None);
  const QMetaEnum keys = QMetaEnum::fromType<SOUND_NAME>();
  for (int index = 1; index < keys.keyCount(); ++index) {
    SCOPED_TRACE(keys.key(index));
    QFile file(SourcePath("assets" + SoundManager::GetSound(SoundManager::FromName(keys.key(index))).path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A WAV file whose format chunk comes first has its channels at byte 22, the sample rate at 24
    // and the bits per sample at 34, so 36 bytes are enough.
    const QByteArray header = file.read(36);
    EXPECT_EQ(qFromLittleEndian<quint16>(header.data() + 22), 1) << "channels";
    EXPECT_EQ(qFromLittleEndian<qint32>(header.data() + 24), AudioMixer::kSampleRate);
    EXPECT_EQ(qFromLittleEndian<quint16>(header.data() + 34), 16) << "bits";
  }
}

}  // namespace
