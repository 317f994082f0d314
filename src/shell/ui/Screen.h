#pragma once

#include <QUrl>

#include "shell/ui/ViewState.h"

// Something the user sees, as state and handlers. Its view is made when it opens and dropped when it has closed, and
// gets the screen as the required property `page`.
class Screen : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(AnyScreen)
  QML_UNCREATABLE("Owned by C++")
  Q_PROPERTY(QUrl View MEMBER _view CONSTANT FINAL)
  Q_PROPERTY(Look Shape MEMBER _look CONSTANT FINAL)
  // Comes and goes without a transition.
  Q_PROPERTY(bool IsAbrupt MEMBER _isAbrupt CONSTANT FINAL)

 public:
  enum class Look {
    Embedded,  // drawn by a ScreenView inside another screen's view
    Page,      // covers everything below
    Dialog,    // dims everything below
    Banner,    // leaves everything below usable
  };
  Q_ENUM(Look)

  // From the bottom up. Within a layer the screen opened last is on top. Up to Game they end with their scene.
  enum class Layer { Scene, Page, Game, Web, Notification, SceneLoading, Connection, Popup, Loader, Log };

  VIEW_STATE(bool, IsOpen)
  // Kept by the ScreenStack.
  VIEW_STATE(int, Depth)
  VIEW_STATE(bool, IsInteractive)
  VIEW_STATE(bool, IsCovered)
  // Covered by a page that does not fade in.
  VIEW_STATE(bool, IsBuried)
  VIEW_STATE(bool, IsPrepared)
  VIEW_STATE(bool, IsRetired)

 public:
  ~Screen() override;

  Q_INVOKABLE virtual void Close() { Hide(); }

  // For the owner of an embedded screen.
  void SetShown(bool shown) { shown ? Show() : Hide(); }

  // Makes the view now and keeps it. It then appears without an animation, so none of it costs a player's time.
  void Prepare();

 protected:
  // The view is named by its module and file, such as "Ui/PopupView".
  Screen(const QString& view, Look look, Layer layer = Layer::Page);

  // For the constructor of a screen that must neither fade nor slide.
  void MakeAbrupt() { _isAbrupt = true; }

  // Each does nothing when the screen is in that state already.
  void Show();
  void Hide();
  virtual void OnShown() {}
  virtual void OnHidden() {}

  // Calls the member function on every signal that comes while this screen is open.
  template <class Sender, class Signal, class Self, class... Args>
  void WhileOpen(const Sender& sender, Signal signal, void (Self::*handler)(Args...)) {
    connect(&sender, signal, this, [this, handler](Args... args) {
      if (IsOpen) (static_cast<Self*>(this)->*handler)(args...);
    });
  }

 private:
  friend class ScreenStack;

  QUrl _view;
  Look _look;
  Layer _layer;
  bool _isAbrupt = false;
};
