#pragma once

#include "backend/model/Commerce.h"
#include "commerce/shop/Purchaser.h"
#include "shell/app/App.h"

// A price as the tiles and the confirmation show it.
namespace Scripts::Shop {

inline QString PriceOf(const Model::ShopPackage& inTokens) {
  return App::ToEngineeringNotation(static_cast<double>(inTokens.Price), true);
}

inline QString PriceOf(const Model::SwapperJokerPackage& package) {
  return App::ToEngineeringNotation(static_cast<double>(package.Price), false);
}

inline QString PriceOf(const Model::JokerProduct& product) {
  return Purchaser::Instance().ProductPrice(product.Alias, '$' + App::CI.Number(product.Price));
}

}  // namespace Scripts::Shop
