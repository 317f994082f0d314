/*
 * Loads the shop's catalogue, keeps it for a while and spreads it over the lists of tiles.
 * LoadPlans answers from the kept copy while that is fresh, and otherwise asks the server.
 * OnCatalogue then stores the reply, draws it and runs the callbacks that were waiting. RenderAll
 * needs only the kept copy, so it can redraw at any time without a request. Drawing the cheques
 * also sets the countdown that forces a new load when their offer ends.
 */
#include "commerce/shop/ShopPage.h"

#include "backend/model/NetworkTime.h"
#include "commerce/payouts/Prize.h"
#include "commerce/shop/Prices.h"
#include "platform/Clock.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/media/SoundManager.h"

namespace Scripts::Shop {
namespace {

constexpr Duration kCatalogueLife = 15min;

auto PackageTile(const QString& prefix) {
  // The prefix is captured by value because the rows call this long after the function has
  // returned. PriceOf is chosen by the package's type. With the prefix "diamonds_plan_", id 3
  // becomes the tile "diamonds_plan_3".
  return [prefix](const auto& package, int) {
    return QVariantMap{{"tile", prefix + QString::number(package.Id)},
                       {"count", App::NFI.Whole(package.Amount)},
                       {"price", PriceOf(package)}};
  };
}

auto PrizeTile(const QString& prefix) {
  return [prefix](const auto& offer, int) {
    const Prize prize = Prize::Of(offer);
    QVariantMap row = prize.Row();
    row["tile"] = prefix + QString::number(prize.Id);
    // Replaces the full number from Row with the short notation. A cheque keeps the full one.
    if (prize.IsVoucher) row["price"] = App::ToEngineeringNotation(static_cast<double>(prize.Price), false);
    return row;
  };
}

template <class Package>
std::vector<Package> ByPrice(std::vector<Package> packages) {
  // Stable, so packages of equal price stay in the server's order.
  std::ranges::stable_sort(packages, {}, &Package::Price);
  return packages;
}

// Keeps the tiles that are there, so that their pictures do not blink.
template <class Offer>
void Redraw(Rows<Offer>& rows, const std::vector<Offer>& offers) {
  // Removal comes first, because the loop below pairs tiles and offers by position. With A, B, C
  // shown and B, C, D offered, A goes, B and C are updated in place and D is appended. The pairing
  // keeps each picture only if the offers come in the order already shown.
  rows.RemoveIf([&](const Offer& shown) { return std::ranges::count(offers, shown.Id, &Offer::Id) == 0; });
  for (int index = 0; const Offer& offer : offers) {
    index < rows.Count ? rows.Edit(
                             index, [&](Offer& shown) { shown = offer; })
                       : rows.Append({offer});
    ++index;
  }
}

}  // namespace

ShopPage::ShopPage()
    : Screen("Shop/ShopPageView", Look::Embedded),
      Diamonds(PackageTile("diamonds_plan_")),
      JokerProducts(PackageTile("jokers_plan_")),
      Jokers(PackageTile("jokers_plan_")),
      SwappersForJokers(PackageTile("swapper_joker_plan_")),
      SwappersForTokens(PackageTile("swapper_token_plan_")),
      Vouchers(PrizeTile("vouchers_plan_")),
      BankCheques(PrizeTile("cheques_plan_")),
      PostCheques(PrizeTile("cheques_plan_")) {}

void ShopPage::OnShown() {
  LoadPlans();
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::BG_Shop);
  AnalyticsManager::Event("shop_tab");
}

void ShopPage::LoadPlans(Action loaded, bool force) {
  // A catalogue loaded at 12:00 is used until just before 12:15.
  if (_data && !force && _loadedTime + kCatalogueLife > Clock::Instance().Now()) {
    if (loaded) loaded();
    return;
  }
  // Queued before the check for a running request, so a caller that comes during a load is served
  // by that load's reply.
  if (loaded) _waiting.push_back(std::move(loaded));
  if (IsLoading && !force) return;
  IsLoading = true;
  Send(
      Api::Instance().Shop(), this, [this](const Model::ShopUnited& catalogue) { OnCatalogue(catalogue); },
      [this](const Failure& failure) {
        IsLoading = false;
        // Dropped, so that a later successful load does not start something the user asked for
        // before the failure.
        _waiting.clear();
        Api::ErrorPopup(failure);
      });
}

void ShopPage::OnCatalogue(const Model::ShopUnited& catalogue) {
  _data = catalogue;
  _loadedTime = Clock::Instance().Now();
  RenderAll();
  IsLoading = false;
  // The callbacks come last: they may read the lists just drawn, as the Purchaser does, or start
  // another load. Emptying the queue first lets them add to it while this loop runs.
  for (const Action& loaded : std::exchange(_waiting, {})) loaded();
}

void ShopPage::RenderAll() {
  if (!_data) return;
  const Model::ApiConfig& config = App::Instance().ApiConfig();
  JokerProducts.Set(_data->JokerProducts);
  Jokers.Set(_data->JokerPackages);
  Diamonds.Set(ByPrice(_data->DiamondPackages));
  // Cheques that are switched off are passed as an empty list rather than skipped, so that tiles
  // already on show are removed.
  RenderChequesList(config.ChequeEnabled ? _data->Cheques : std::vector<Model::Cheque>());
  RenderVouchersList(_data->Vouchers);
  // Has to stay below the other lists, since everything after it is left out when challenges are
  // not accessible.
  if (!config.ChallengeAccessible) return;
  SwappersForJokers.Set(ByPrice(_data->SwapperJokerPackages));
  SwappersForTokens.Set(ByPrice(_data->SwapperTokenPackages));
}

void ShopPage::RenderChequesList(const std::vector<Model::Cheque>& cheques) {
  SetTimer();
  std::vector<Model::Cheque> bank;
  std::vector<Model::Cheque> post;
  for (const auto& cheque : cheques)
    (cheque.PaymentMethod == Model::UserPaymentMethod::BANK ? bank : post).push_back(cheque);
  Redraw(BankCheques, bank);
  Redraw(PostCheques, post);
  // The tab bar goes with the last cheque, and would leave no way back to the vouchers.
  if (cheques.empty()) ActiveTab = PrizeTab::Vouchers;
}

void ShopPage::RenderVouchersList(std::vector<Model::VoucherPackage> vouchers) {
  // A closed page goes back to the vouchers for the next visit. An open one keeps the user's tab,
  // unless it is the voucher tab and that has just become empty.
  if (!vouchers.empty() && !IsOpen) ActiveTab = PrizeTab::Vouchers;
  if (vouchers.empty() && (!IsOpen || ActiveTab.value() == PrizeTab::Vouchers)) ActiveTab = PrizeTab::Bank;

  // Those shown keep their places, and new ones follow.
  std::ranges::stable_sort(vouchers, {}, [&shown = Vouchers.Records()](const Model::VoucherPackage& voucher) {
    // The sort key is the voucher's position in the shown list. An id not found there gives the
    // end, which sorts behind all others, and the stable sort keeps new ones in the server's
    // order. With 5, 8 shown and 9, 8, 5 offered, the result is 5, 8, 9, which is the order Redraw
    // needs.
    return std::ranges::find(shown, voucher.Id, &Model::VoucherPackage::Id);
  });
  Redraw(Vouchers, vouchers);
}

void ShopPage::SetTimer() {
  _updateTimer.Stop();
  const auto show = [this](Duration left) {
    ChequesTimerText = left > 0s ? App::T("shop_cheques_subtitle", "", {{"time", FormatTimeWithDays(left)}}) : "";
  };
  // The extra second puts the reload after the expiry rather than right on it.
  const Instant end = App::Instance().ApiConfig().ChequeExpiration + 1s;
  const Duration left = end - NetworkTime::Now();
  show(left);
  // The text ticks only in the last hour. With two days left it is set once and changes at the
  // next drawing. The reload is forced because the kept catalogue may still count as fresh and
  // would be used again. An offer already over starts no timer, so reloads do not chase each
  // other.
  if (left > 0s && left <= 1h) _updateTimer.Start(Countdown::UntilOnServer(end), show, [this] { LoadPlans({}, true); });
}

}  // namespace Scripts::Shop
