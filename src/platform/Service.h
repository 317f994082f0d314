#pragma once

#include <QtGlobal>

// Lets the one live T be looked up. It owns nothing: main or a scene owns the object, which is registered for as long
// as it lives, so a test can build a fresh app.
template <class T>
class Service {
 public:
  static T& Instance() {
    if (_instance == nullptr) qFatal("No live instance for %s", Q_FUNC_INFO);
    return *Find();
  }
  static T* Find() { return static_cast<T*>(_instance); }

 protected:
  Service() {
    if (_instance != nullptr) qFatal("A second instance in %s", Q_FUNC_INFO);
    _instance = this;
  }
  ~Service() { _instance = nullptr; }

 private:
  Q_DISABLE_COPY_MOVE(Service)
  static inline Service* _instance = nullptr;
};
