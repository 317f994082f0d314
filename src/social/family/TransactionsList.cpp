/*
 * Shows the family's transactions in pages, each from the user's point of view. PresentTransaction
 * compares the sender with the current user to find the direction and the other party, and turns
 * the transaction into the fields of a row.
 */
#include "social/family/TransactionsList.h"

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"

namespace Scripts::Family {
namespace {

constexpr int kTransactionsPerPage = 20;

QVariantMap PresentTransaction(const Model::FamilyTransaction& transaction, int) {
  const auto& me = UserDataManager::Instance().Me();
  // Counts as sent only if both the user and the sender are known; otherwise the row is shown as
  // received.
  const bool sent = me && transaction.Sender && transaction.Sender->Id == me->Id;
  // For user 5, a transfer from 5 to 8 and one from 8 to 5 both show 8. A missing party becomes a
  // default User, so the row stays.
  const auto counterpart = (sent ? transaction.Recipient : transaction.Sender).value_or(Model::User());
  return {{"name", "transaction_" + QString::number(transaction.Id)},
          {"username", counterpart.Username},
          {"avatarUrl", counterpart.AvatarUrl},
          {"sent", sent},
          {"diamonds", App::NFI.Whole(transaction.Diamonds)},
          {"date", FormatLocal(transaction.DateTime, "dd.MM.yyyy")},
          {"status", App::T("family_transaction_status_" + NameOf(transaction.Status))},
          {"approved", transaction.Status == Model::FamilyTransactionStatus::APPROVED},
          {"rejected", transaction.Status == Model::FamilyTransactionStatus::REJECTED}};
}

}  // namespace

TransactionsList::TransactionsList()
    : Screen("Family/TransactionsListView", Look::Embedded),
      List([](int page) { return Api::Instance().FamilyTransactions(page, kTransactionsPerPage); },
           PresentTransaction) {}

}  // namespace Scripts::Family
