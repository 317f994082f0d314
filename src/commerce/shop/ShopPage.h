#pragma once

#include "backend/api/Api.h"
#include "shell/ui/Countdown.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screen.h"

namespace Scripts::Shop {

// The shop tab of the hub: the catalogue, and the flow that each of its tiles starts.
class ShopPage : public Screen, public Service<ShopPage> {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class PrizeTab { Vouchers, Bank, Post };
  Q_ENUM(PrizeTab)

  VIEW_STATE(bool, IsLoading)
  VIEW_INPUT(PrizeTab, ActiveTab)
  // Empty once the cheque offer has ended.
  VIEW_STATE(QString, ChequesTimerText)
  VIEW_PART(RowModel, Diamonds)
  VIEW_PART(RowModel, JokerProducts)
  VIEW_PART(RowModel, Jokers)
  VIEW_PART(RowModel, SwappersForJokers)
  VIEW_PART(RowModel, SwappersForTokens)
  VIEW_PART(RowModel, Vouchers)
  VIEW_PART(RowModel, BankCheques)
  VIEW_PART(RowModel, PostCheques)

 public:
  ShopPage();

  // Fetches the catalogue unless a fresh one is held, and then runs `loaded`. A failure does not run it.
  void LoadPlans(Action loaded = {}, bool force = false);
  void RenderAll();

  // Each takes the index of a tile in its list.
  Q_INVOKABLE void BuyDiamondsPackage(int index);
  Q_INVOKABLE void BuyJokersProduct(int index);
  Q_INVOKABLE void BuyJokersPackage(int index);
  Q_INVOKABLE void BuySwapperJokerPackage(int index);
  Q_INVOKABLE void BuySwapperTokenPackage(int index);
  Q_INVOKABLE void BuyVouchersPackage(int index);
  // In the list of the active tab.
  Q_INVOKABLE void BuyChequesPackage(int index);

  Rows<Model::DiamondPackage> Diamonds;
  Rows<Model::JokerProduct> JokerProducts;
  Rows<Model::JokerPackage> Jokers;
  Rows<Model::SwapperJokerPackage> SwappersForJokers;
  Rows<Model::SwapperTokenPackage> SwappersForTokens;
  Rows<Model::VoucherPackage> Vouchers;
  Rows<Model::Cheque> BankCheques;
  Rows<Model::Cheque> PostCheques;

 private:
  struct Deal;

  void OnShown() override;
  void OnCatalogue(const Model::ShopUnited& catalogue);
  void RenderChequesList(const std::vector<Model::Cheque>& cheques);
  void RenderVouchersList(std::vector<Model::VoucherPackage> vouchers);
  void SetTimer();

  template <class Package>
  void Confirm(const Package* package, const Deal& deal);
  void Buy(const Model::ShopPackage& package, const Deal& deal);

  std::optional<Model::ShopUnited> _data;
  Instant _loadedTime;
  std::vector<Action> _waiting;
  Countdown _updateTimer;
  bool _buying = false;
};

}  // namespace Scripts::Shop
