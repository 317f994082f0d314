/*
 * Covers the order forms for vouchers and cheques and the payment history from which a failed
 * payout is corrected. The helpers work on the FieldForm that both popups share: Open gives it an
 * item and a follow-up, Fill makes it valid, and Submit takes both steps to a request. Values and
 * Problems are parallel lists indexed by input, and InputOf finds that index by key. The popups
 * are single instances that live through a whole test, so the tests also check that nothing
 * carries over from one opening to the next.
 */
#include <QUrlQuery>

#include "commerce/payouts/PaymentHistoryPopup.h"
#include "commerce/payouts/PayoutPopup.h"
#include "support/app/AppTest.h"

using namespace Scripts::Shop;
using Scripts::Profile::PaymentHistoryPopup;

namespace {

// The first input of the group.
int InputOf(const FieldForm& form, const QString& key) {
  for (const QVariant& group : form.Groups.value()) {
    // A group may hold several inputs, such as the parts of an account number. Only the name up to
    // the first underscore is compared, and the index returned is that of the first part.
    const QVariantMap first = group.toMap()["inputs"].toList().first().toMap();
    if (first["name"].toString().section('_', 0, 0) == key) return first["index"].toInt();
  }
  // The callers use the result as an index without checking it, so a key must belong to the form
  // that is open.
  return -1;
}

// Every input gets a text of its own, so that a mix-up shows.
void Fill(FieldForm& form) {
  // Each text is the input's own index, which is why the account number is later expected as
  // 2-3-4.
  for (int input = 0; input < form.Values.value().size(); ++input) form.SetValue(input, QString::number(input));
  form.SetValue(InputOf(form, "personalNumber"), "0101994715013");
  form.SetValue(InputOf(form, "email"), "mila@primer.rs");
  // This is a toggle: a second call takes the consent back, which the test on consent makes use
  // of.
  form.PrivacyToggle_OnClick();
}

// The first click validates and asks for confirmation, and only the second sends. When validation
// fails the form is not confirming, and the second click has no effect.
void Submit(FieldForm& form) {
  form.Buy_OnClick();
  form.Confirm_OnClick();
}

// Problems has an entry for each input, empty where there is nothing to mend, so the marks are the
// entries that are not empty.
qsizetype Marks(const FieldForm& form) { return form.Problems.value().size() - form.Problems.value().count(""); }

}  // namespace

struct Payout : AppTest {
  Payout() { LaunchToHub(); }
};

TEST_F(Payout, ValidationMarksJustTheInputToMend) {
  // Each case changes one input of a valid form. The personal number is judged by its length
  // alone: 12 and 14 characters fail, while 13 letters pass. An empty floor number is fine, an
  // empty name is not.
  const struct {
    const char* Key;
    const char* Text;
    bool IsValid;
  } cases[] = {
      {"fullName", "", false},
      {"floorNumber", "", true},
      {"personalNumber", "010199471501", false},
      {"personalNumber", "01019947150133", false},
      {"personalNumber", "abcdefghijklm", true},
      {"email", "MILA.P+igra@Primer.CO.RS", true},
      {"email", "mila@primer", false},
      {"email", "mila..p@primer.rs", false},
      {"email", "mila@-primer.rs", false},
      {"email", "mila@primer.rs i još", false},
  };
  auto& form = VoucherPopup::Instance();
  for (const auto& [key, text, isValid] : cases) {
    SCOPED_TRACE(QString("%1 = %2").arg(key, text));
    form.Open({.Id = 7}, {});
    Fill(form);
    // This has to follow Fill, which would overwrite the value under test.
    form.SetValue(InputOf(form, key), text);
    form.Buy_OnClick();
    EXPECT_EQ(form.Confirming.value(), isValid);
    EXPECT_EQ(form.Problems.value()[InputOf(form, key)].isEmpty(), isValid);
    // A total of one mark shows that the other inputs were not blamed along with the wrong one.
    EXPECT_EQ(Marks(form), isValid ? 0 : 1);
  }
}

TEST_F(Payout, NothingIsSentWithoutConsentOrWithAPartOfTheAccountMissing) {
  auto& form = ChequePopup::Instance();
  form.Open({.Id = 3, .PaymentMethod = Model::UserPaymentMethod::BANK}, {});
  Fill(form);
  // Fill has given the consent, so this second toggle withdraws it.
  form.PrivacyToggle_OnClick();
  Submit(form);
  EXPECT_TRUE(form.ConsentMissing);

  form.PrivacyToggle_OnClick();
  // The next index is the middle part of the account number. The parts before and after it stay
  // filled, and the gap must still be noticed.
  form.SetValue(InputOf(form, "accountNumber") + 1, "");
  Submit(form);
  EXPECT_EQ(Marks(form), 1);
  // Anything queued gets its chance to go out before the requests are counted.
  Time.Advance();
  EXPECT_EQ(Http.Count("POST /shop/cheques/3"), 0);
}

TEST_F(Payout, AnOrderGoesOutOnceAndCanBeSentAgainAfterARefusal) {
  constexpr auto kOrder = "POST /shop/cheques/3";
  int followUps = 0;
  auto& form = ChequePopup::Instance();
  form.Open({.Id = 3, .Price = 101, .PaymentMethod = Model::UserPaymentMethod::BANK}, [&] { ++followUps; });
  EXPECT_NE(form.NoResourcesText.value(), "");
  Fill(form);
  Submit(form);
  // While the order is under way, a second confirmation, cancelling and closing are all ignored.
  // The refusal therefore finds the form open and still confirming, ready to be sent again.
  form.Confirm_OnClick();
  form.CancelConfirm_OnClick();
  form.Close();
  Reply(kOrder, R"({"message": "Ne."})", 400);
  EXPECT_EQ(Http.Count(kOrder), 1);
  EXPECT_TRUE(form.IsOpen && form.Confirming);
  for (const char* key : {"fullName", "personalNumber", "streetName", "streetNumber", "streetSubnumber", "floorNumber",
                          "apartmentNumber", "place", "municipality"}) {
    // As the filled texts differ from each other, a value sent under the wrong key would show
    // here.
    EXPECT_EQ(Http.Value(kOrder, key), form.Values.value()[InputOf(form, key)]) << key;
  }
  EXPECT_EQ(Http.Value(kOrder, "accountNumber"), "2-3-4");

  form.Confirm_OnClick();
  Reply(kOrder);
  // The order has gone through, so this click must not send a third one. The follow-up runs once,
  // for the success and not for the refusal.
  form.Confirm_OnClick();
  Time.Advance();
  EXPECT_EQ(Http.Count(kOrder), 2);
  EXPECT_EQ(followUps, 1);
  EXPECT_FALSE(form.IsOpen);
}

TEST_F(Payout, OnlyAFailedPayoutIsCorrectedAndTheNextOrderIsAnOrderAgain) {
  constexpr auto kActive = "GET /users/me/payments/active";
  auto& history = PaymentHistoryPopup::Instance();
  auto& form = VoucherPopup::Instance();
  history.Open(5);
  // The three rows are a type without a form, a voucher with an unknown status and a voucher that
  // failed. Only the last may be edited.
  Reply(kActive, R"([{"id": 8, "type": "GIFT"}, {"id": 9, "type": "VOUCHER", "status": "LOST"},
                     {"id": 10, "type": "VOUCHER", "status": "ERROR", "price": 900}])");
  history.Item_OnClick(0);
  EXPECT_FALSE(form.IsOpen || ChequePopup::Instance().IsOpen);
  history.Item_OnClick(1);
  form.Edit_OnClick();
  // Edit has no effect on a payout that did not fail, so the popup stays on its information page.
  EXPECT_EQ(form.Shown.value(), PayoutPopup::Purpose::Info);

  history.Item_OnClick(2);
  form.Edit_OnClick();
  // Joining the two texts checks in one go that both are empty: a correction costs nothing,
  // although the row has a price of 900.
  EXPECT_EQ(form.NoResourcesText.value() + form.ConfirmValueText.value(), "");
  Fill(form);
  form.SetValue(InputOf(form, "floorNumber"), "");
  Submit(form);
  // The correction clears what was left empty, so the field goes out.
  EXPECT_TRUE(QUrlQuery(Http.Last("PUT /users/me/vouchers/10").Url).hasQueryItem("floorNumber"));
  Reply("PUT /users/me/vouchers/10");
  // The correction reloads the history, which also reports its event a second time.
  EXPECT_EQ(Http.Count(kActive), 2);
  EXPECT_EQ(Analytics.Events.count("aktivne_nagrade"), 2);

  // The same popup now takes an order. It must forget the values and the follow-up of the
  // correction: the field is blank, the request is a POST, and the history is not loaded again.
  form.Open({.Id = 7}, {});
  EXPECT_EQ(form.FormFieldValue("personalNumber"), "");
  Fill(form);
  Submit(form);
  Reply("POST /shop/vouchers/7");
  EXPECT_EQ(Http.Count(kActive), 2);
}

TEST_F(Payout, OnlyAVoucherRowHasAUnitAndOnlyAChequeRowLooksLikeACheque) {
  PaymentHistoryPopup::Instance().Open();
  Reply("GET /users/me/payments/active", R"([{"type": "VOUCHER", "name": "Bioskop", "amount": 1500},
      {"type": "CHEQUE", "amount": 2500, "paymentMethod": "POST"}, {"amount": 700, "name": "Bioskop"}])");
  const auto& rows = PaymentHistoryPopup::Instance().Payments;
  // The columns are amount, name and isCheque. A cheque is named after its payment method, and a
  // row without a type gets neither a unit nor the name that the server sent.
  const QString expected[][3] = {
      {"1.500 RSD", "Bioskop", "false"}, {"2.500", "Ček poštom", "true"}, {"700", "", "false"}};
  ASSERT_EQ(rows.Count, 3);
  for (int row = 0; row < rows.Count; ++row) {
    const QVariantMap shown = rows.Row(row);
    EXPECT_EQ(shown["amount"], expected[row][0]) << row;
    EXPECT_EQ(shown["name"], expected[row][1]) << row;
    EXPECT_EQ(shown["isCheque"].toString(), expected[row][2]) << row;
  }

  // The order form and the payout page give the amount alone.
  auto& form = VoucherPopup::Instance();
  form.Open({.Name = "Bioskop", .Amount = 1500}, {});
  EXPECT_EQ(form.Item.value()["amount"].toString(), "1.500");
  // Row 0 reads 1.500 RSD in the list, but the page it opens must drop the unit.
  PaymentHistoryPopup::Instance().Item_OnClick(0);
  EXPECT_EQ(form.Item.value()["amount"].toString(), "1.500");
}

TEST_F(Payout, EveryStatusAndMethodHasItsTexts) {
  // The number of names serves as the number of statuses, which works as long as the enum runs
  // from 0 without gaps. A new status is then covered without touching the test.
  for (int status = 0; status < Model::NamesOf<Model::UserPaymentStatus>().size(); ++status) {
    const Model::UserPayment payment{.Status = static_cast<Model::UserPaymentStatus>(status)};
    for (PayoutPopup* form : std::array<PayoutPopup*, 2>{VoucherPopup::Find(), ChequePopup::Find()}) {
      form->Info(payment, {});
      // A text that still begins with shop_ is a translation key for which no text was found.
      EXPECT_FALSE(form->DescriptionText.value().startsWith("shop_"));
    }
  }
  ChequePopup::Instance().Open({}, {});
  EXPECT_NE(ChequePopup::Instance().DescriptionText.value(), "");
}
