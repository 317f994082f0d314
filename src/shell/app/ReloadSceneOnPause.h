#pragma once

#include <QObject>

// Restarts the shell when the app comes back and the server's configuration never loaded.
class ReloadSceneOnPause : public QObject {
 public:
  ReloadSceneOnPause();

 private:
  void OnApplicationPause(bool paused);

  bool _paused = false;
};
