#pragma once

#include <QObject>

namespace SoundKeys {
Q_NAMESPACE

// Each but None has a clip of its name in assets/sounds. BG_ marks the music.
enum class SOUND_NAME {
  None,
  Button,
  Button_OnOff,
  Error,
  Message,
  Settings_Click,
  Tab_Click,
  Resources_Click,
  Collect_Diamonds,
  Collect_Gold,
  Collect_Resources,
  Collect_Item,
  Achievements,
  Fail,
  Drop,
  Timer,
  SpinBeep,
  SpinDone,
  BG_Home,
  BG_TriviaQuiz,
  BG_Shop,
  BG_Questions,
  BG_QuizActive,
  BG_QuizWait,
};
Q_ENUM_NS(SOUND_NAME)

}  // namespace SoundKeys

using SoundKeys::SOUND_NAME;
