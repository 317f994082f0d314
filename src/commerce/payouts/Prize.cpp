/*
 * Brings voucher packages, cheques and past payouts into one shape, and turns that shape into the
 * row that a view reads. Fields that a source lacks keep their defaults, and later steps rely on
 * them: an empty status means an offer with a price, a set one a payout without.
 */
#include "commerce/payouts/Prize.h"

#include "shell/app/App.h"

namespace Scripts::Shop {

Prize Prize::Of(const Model::VoucherPackage& voucher) {
  return {.IsVoucher = true,
          .Id = voucher.Id,
          .Price = voucher.Price,
          .Amount = voucher.Amount,
          .Name = voucher.Name,
          .Description = voucher.Description,
          .ImageUrl = voucher.ImageUrl,
          .Color = voucher.Color};
}

Prize Prize::Of(const Model::Cheque& cheque) {
  return {.IsCheque = true,
          .Id = cheque.Id,
          .Price = cheque.Price,
          .Amount = cheque.Amount,
          .Color = cheque.Color,
          .PaymentMethod = cheque.PaymentMethod};
}

// The two flags come from the type and are never both true. Price is left at 0, which keeps the
// confirmation text out of the correction form.
Prize Prize::Of(const Model::UserPayment& payment) {
  return {.IsVoucher = payment.Type == Model::UserPaymentType::VOUCHER,
          .IsCheque = payment.Type == Model::UserPaymentType::CHEQUE,
          .Id = payment.Id,
          .Amount = payment.Amount,
          .Name = payment.Name,
          .Description = payment.Description,
          .ImageUrl = payment.ImageUrl,
          .Color = payment.Color,
          .PaymentMethod = payment.PaymentMethod,
          .Status = payment.Status};
}

QVariantMap Prize::Row() const {
  // Only a voucher shows its own name. A cheque is named after its payment method, so the Name of
  // a cheque payout is not used.
  QString name = IsVoucher ? Name : QString();
  if (IsCheque) name = App::T("shop_cheques_name_" + NameOf(PaymentMethod));
  QVariantMap row{{"isVoucher", IsVoucher},
                  {"isCheque", IsCheque},
                  {"name", name},
                  {"amount", App::NFI.Whole(Amount) + (IsVoucher ? " RSD" : "")},
                  {"imageUrl", IsVoucher ? ImageUrl : ""},
                  // A payout is paid for: it has a status instead.
                  {"price", Status ? QString() : App::NFI.Whole(Price)},
                  {"status", Status ? NameOf(*Status) : ""}};
  // A colour text that cannot be read leaves the key out of the row altogether.
  if (const auto color = StringEx::ToColor(Color)) row["color"] = *color;
  return row;
}

}  // namespace Scripts::Shop
