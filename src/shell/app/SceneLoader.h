#pragma once

#include <functional>

#include "platform/Service.h"
#include "shell/ui/Screen.h"

// Changes between the scenes "App", "Auth" and "Home" behind the loading screen.
class SceneLoader : public Screen, public Service<SceneLoader> {
  Q_OBJECT
  QML_SCREEN
  // From 0 to 1.
  VIEW_STATE(double, Slider)
  VIEW_STATE(QString, ProgressText)

 public:
  // Ends the scene before and makes the named one.
  using ChangeScene = std::function<void(const QString& sceneName)>;

  explicit SceneLoader(ChangeScene changeScene);

  // The scene changes at the next pass, so a screen may call this from its own handler.
  void LoadScene(const QString& sceneName);
  QString ActiveSceneName() const { return _active; }
  // A load is complete at 0.9.
  void UpdateProgress(double progress);

 signals:
  void OnLoadStart(const QString& sceneName);
  void OnLoadEnd(const QString& sceneName);

 private:
  void FinishLoad();

  ChangeScene _changeScene;
  QString _active;
  QString _loading;
};
