#pragma once

#include "backend/model/Commerce.h"
#include "platform/Service.h"
#include "platform/Subscription.h"
#include "shell/ui/Screen.h"

namespace Scripts::Shop {

// Asks before a package is bought. Opening it for one that the user cannot afford shows a notice instead.
class BuyShopItemPopup : public Screen, public Service<BuyShopItemPopup> {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, Goods)
  VIEW_STATE(QString, DescriptionText)
  VIEW_STATE(QString, PriceText)
  // Empty for real money.
  VIEW_STATE(QString, PriceIcon)

 public:
  BuyShopItemPopup() : Screen("Shop/BuyShopItemPopupView", Look::Dialog) {}

  void Open(const Model::DiamondPackage& package, Action onBuy);
  void Open(const Model::JokerPackage& package, Action onBuy);
  void Open(const Model::SwapperTokenPackage& package, Action onBuy);
  void Open(const Model::SwapperJokerPackage& package, Action onBuy);
  void Open(const Model::JokerProduct& product, Action onBuy);

  // Leaves the popup open: the flow closes it when it has succeeded.
  Q_INVOKABLE void Buy_OnClick();

 private:
  void Offer(const QString& goods, const QString& description, const QString& price, const QString& icon, Action onBuy);

  Action _buyClick;
};

}  // namespace Scripts::Shop
