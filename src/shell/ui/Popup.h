#pragma once

#include "platform/Service.h"
#include "platform/Subscription.h"
#include "shell/ui/Screen.h"

using PopupButtonAction = Action;

struct PopupObj {
  enum class PopupStatus { Error, Success, Warning, Info };

  QString Key;
  QString Title;
  // Rich text: what a user wrote goes through RichText::Escape.
  QString Text;
  QString TopButtonText;
  QString BottomButtonText;
  QString OneButtonText;
  PopupStatus Status = PopupStatus::Success;
  PopupButtonAction TopActionButton;
  PopupButtonAction BottomActionButton;
  PopupButtonAction OneActionButton;
};

using PopupStatus = PopupObj::PopupStatus;

// The one message dialog. Opening replaces the dialog that is open, and a button never closes it by itself.
class Popup : public Screen, public Service<Popup> {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Tone { Error, Success, Warning };
  Q_ENUM(Tone)

  VIEW_STATE(QString, Key)
  VIEW_STATE(QString, Title)
  VIEW_STATE(QString, Text)
  VIEW_STATE(Tone, TitleColor)
  VIEW_STATE(bool, TwoButtons)
  VIEW_STATE(QString, TopButtonText)
  VIEW_STATE(QString, BottomButtonText)
  VIEW_STATE(QString, OneButtonText)

 public:
  Popup();

  // The dialog closes when its owner ends, so name one whenever an action refers to a screen.
  bool Open(const PopupObj& init, const QObject* owner = nullptr);
  // Opens with one button, "OK" unless named, that closes the dialog and then runs OneActionButton, if any.
  void Notice(PopupObj init, const QObject* owner = nullptr);
  // Opens with two buttons. Each closes the dialog and then runs its action, if any.
  void Confirm(PopupObj init, const QObject* owner);
  bool Error(const QString& text);
  void Close() override;

  Q_INVOKABLE void TopButton_OnClick() { Press(_actions.TopActionButton); }
  Q_INVOKABLE void BottomButton_OnClick() { Press(_actions.BottomActionButton); }
  Q_INVOKABLE void OneButton_OnClick() { Press(_actions.OneActionButton); }

 private:
  static void BtnSoundSfx();
  // By value: the action may replace the dialog that holds it.
  static void Press(PopupButtonAction action);
  PopupButtonAction CloseThen(PopupButtonAction action);

  PopupObj _actions;
  QMetaObject::Connection _ownerEnd;
};
