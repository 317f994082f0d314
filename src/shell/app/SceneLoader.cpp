/*
 * Changes scenes in two steps: LoadScene shows the loading screen and notes the name, and
 * FinishLoad makes the change at a later pass.
 */
#include "shell/app/SceneLoader.h"

#include <cmath>

#include "platform/Clock.h"
#include "shell/media/SoundManager.h"
#include "shell/ui/ScreenStack.h"

SceneLoader::SceneLoader(ChangeScene changeScene)
    : Screen("App/SceneLoaderView", Look::Page, Layer::SceneLoading), _changeScene(std::move(changeScene)) {}

void SceneLoader::LoadScene(const QString& sceneName) {
  // A restart that is under way wins over whatever the ending run still asks for.
  if (_loading == "App") return;
  // Posted once for each change. A second call before FinishLoad just replaces the name, so the
  // last one wins.
  if (_loading.isEmpty()) Clock::Instance().Post(this, [this] { FinishLoad(); });
  _loading = sceneName;
  emit OnLoadStart(sceneName);
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::BG_Home);
  UpdateProgress(0);
  Show();
}

void SceneLoader::UpdateProgress(double progress) {
  // A progress of 0.45 gives 0.5 and "50%"; from 0.9 up it is full.
  Slider = std::clamp(progress / 0.9, 0.0, 1.0);
  ProgressText = QString::number(std::ceil(Slider * 100)) + "%";
}

void SceneLoader::FinishLoad() {
  // Emptied first, so that a scene which loads another one while it starts posts a new change. The
  // loading screen then stays up.
  _active = std::exchange(_loading, {});
  ScreenStack::Instance().RetireScene();
  _changeScene(_active);
  UpdateProgress(1);
  if (_loading.isEmpty()) Hide();
  emit OnLoadEnd(_active);
}
