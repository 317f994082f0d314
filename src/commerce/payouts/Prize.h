#pragma once

#include <QVariantMap>

#include "backend/model/Commerce.h"

namespace Scripts::Shop {

// A voucher or a cheque, on offer or ordered.
struct Prize {
  static Prize Of(const Model::VoucherPackage& voucher);
  static Prize Of(const Model::Cheque& cheque);
  // With the payout's id and status, and without a price: it is paid for.
  static Prize Of(const Model::UserPayment& payment);

  // What a PrizeSummary shows.
  QVariantMap Row() const;

  bool IsVoucher = false;
  // A payout of neither kind looks like a voucher without a name or a unit.
  bool IsCheque = false;
  qint64 Id = 0;
  qint64 Price = 0;
  qint64 Amount = 0;
  QString Name;
  QString Description;
  QString ImageUrl;
  QString Color;
  Model::UserPaymentMethod PaymentMethod = Model::UserPaymentMethod::Null;
  std::optional<Model::UserPaymentStatus> Status;
};

}  // namespace Scripts::Shop
