/*
 * Keeps one formatted total on display, read afresh from the tally or the balance on every
 * Refresh. User updates and tally changes trigger Refresh, as does each AddItem after writing to
 * that same source.
 */
#include "shell/reward/RewardItemDisplayer.h"

#include "backend/signin/UserDataManager.h"
#include "shell/reward/RewardTally.h"
#include "shell/text/Formats.h"

RewardItemDisplayer::RewardItemDisplayer(Type type) : ItemType(type) {
  connect(&UserDataManager::Instance(), &UserDataManager::OnUpdate, this, &RewardItemDisplayer::Refresh);
  Refresh();
}

void RewardItemDisplayer::AddItem(int quantity) {
  if (auto* tally = RewardTally::Find()) {
    tally->Set(tally->Total() + quantity);
  } else if (qint64* balance = Balance()) {
    *balance += quantity;
  }
  // A changed balance raises no event, so this counter has to reread it itself.
  Refresh();
}

void RewardItemDisplayer::Refresh() {
  qint64 total = 0;
  if (const auto* tally = RewardTally::Find()) {
    // Here and not at construction, so that the scene may make the tally after its counters.
    connect(tally, &RewardTally::UpdateTokens, this, &RewardItemDisplayer::Refresh, Qt::UniqueConnection);
    total = tally->Total();
  } else if (const qint64* balance = Balance()) {
    total = *balance;
  }
  // 1234 tokens read 1.23kg, 1234 diamonds 1.23k.
  ItemDisplay = Formats::ToEngineeringNotation(static_cast<double>(total), ItemType == Type::TOKENS);
}

qint64* RewardItemDisplayer::Balance() const {
  auto* me = UserDataManager::Instance().EditMe();
  if (me == nullptr) return nullptr;
  return ItemType == Type::DIAMONDS ? &me->Diamonds : &me->Tokens;
}
