#pragma once

#include "platform/PurchaseService.h"
#include "shell/ui/Screen.h"

// The simulated store's dialog. Like a real one, it stays up through a restart of the app.
class StoreDialog : public Screen, public IStoreDialog {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, Title)
  VIEW_STATE(QString, Price)

 public:
  StoreDialog() : Screen("Shop/StoreDialogView", Look::Dialog, Layer::Web) {}

  void Ask(const QString& title, const QString& price, std::function<void(bool)> onAnswer) override {
    Title = title;
    Price = price;
    _onAnswer = std::move(onAnswer);
    Show();
  }

  Q_INVOKABLE void Buy_OnClick() { Answer(true); }
  void Close() override { Answer(false); }

 private:
  void Answer(bool buy) {
    Hide();
    if (const auto onAnswer = std::exchange(_onAnswer, nullptr)) onAnswer(buy);
  }

  std::function<void(bool)> _onAnswer;
};
