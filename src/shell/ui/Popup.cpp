/*
 * Turns a PopupObj into the state of the one message dialog and runs the callbacks of its buttons.
 * Open copies the texts to the view and keeps the callbacks in _actions, from which the click
 * handlers hand them to Press. Notice and Confirm first wrap their callbacks in CloseThen; a
 * callback given to Open directly has to close the dialog itself.
 */
#include "shell/ui/Popup.h"

#include "shell/media/SoundManager.h"
#include "shell/text/Formats.h"

Popup::Popup() : Screen("Ui/PopupView", Look::Dialog, Layer::Popup) {}

bool Popup::Open(const PopupObj& init, const QObject* owner) {
  // Close clears _actions and the link to the former owner, so it has to run before either is set
  // below.
  if (IsOpen) Close();
  Key = init.Key;
  Title = init.Title;
  Text = init.Text;
  // Info has no tone of its own and shows as Success.
  TitleColor = init.Status == PopupStatus::Error     ? Tone::Error
               : init.Status == PopupStatus::Warning ? Tone::Warning
                                                     : Tone::Success;
  if (init.Status == PopupStatus::Error) SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Error);

  if (!init.TopButtonText.isEmpty() || !init.BottomButtonText.isEmpty()) {
    TwoButtons = true;
    TopButtonText = init.TopButtonText;
    BottomButtonText = init.BottomButtonText;
  } else if (!init.OneButtonText.isEmpty()) {
    TwoButtons = false;
    OneButtonText = init.OneButtonText;
  }
  _actions = init;
  if (owner != nullptr) _ownerEnd = connect(owner, &QObject::destroyed, this, &Popup::Close);
  Show();
  return true;
}

void Popup::Notice(PopupObj init, const QObject* owner) {
  if (init.OneButtonText.isEmpty()) init.OneButtonText = Formats::T("base_btn_ok", "OK");
  init.OneActionButton = CloseThen(std::move(init.OneActionButton));
  Open(init, owner);
}

void Popup::Confirm(PopupObj init, const QObject* owner) {
  init.TopActionButton = CloseThen(std::move(init.TopActionButton));
  init.BottomActionButton = CloseThen(std::move(init.BottomActionButton));
  Open(init, owner);
}

bool Popup::Error(const QString& text) {
  Notice({.Key = "error",
          .Title = Formats::T("error_popup_quit_title", "Error"),
          .Text = text,
          .Status = PopupStatus::Error});
  return true;
}

void Popup::Close() {
  _actions = {};
  disconnect(_ownerEnd);
  BtnSoundSfx();
  Hide();
}

void Popup::BtnSoundSfx() { SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Button); }

void Popup::Press(PopupButtonAction action) {
  if (!action) return;
  BtnSoundSfx();
  action();
}

PopupButtonAction Popup::CloseThen(PopupButtonAction action) {
  return [this, action = std::move(action)] {
    // Closing comes first, because the action may open the next dialog, which a later Close would
    // take down.
    Close();
    if (action) action();
  };
}
