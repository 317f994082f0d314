#pragma once

#include "commerce/auctions/AuctionItem.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screen.h"

namespace Scripts::Auctions {

// A screen of auction cards: their countdowns, their live updates and their buttons. Whatever takes time follows the
// auction's id and not its row, so it survives a reload of the cards.
class CardScreen : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_PART(RowModel, Cards)

 public:
  // Takes a broadcast, which cannot say whether this user may bid. Ignored without a card for that auction.
  void UpdateData(const Model::Auction& auction);
  // The same for a record that was fetched for this user.
  void SetData(const Model::Auction& auction);

  Q_INVOKABLE void NextImage_OnClick(int index) { TurnPhoto(index, 1); }
  Q_INVOKABLE void PrevImage_OnClick(int index) { TurnPhoto(index, -1); }
  Q_INVOKABLE void Bid_OnClick(int index) const;
  Q_INVOKABLE void View_OnClick(int index) const;
  Q_INVOKABLE void Info_OnClick(int index) const;
  Q_INVOKABLE void CreateRequest_OnClick(int index);

  Rows<AuctionItem> Cards;

 signals:
  void OnSelfUpdate(const Scripts::Model::Auction& auction);

 protected:
  CardScreen(const QString& view, Look look, bool shortDescription);

  void OnShown() override;
  void OnHidden() override { _updateTimer.Dispose(); }
  virtual void OnCardChanged() {}

 private:
  int IndexOf(qint64 auctionId) const;
  void TurnPhoto(int index, int step);
  void Tick();
  void SelfUpdate(qint64 auctionId);
  void OfferQuestion(const Model::Auction& auction);
  void OnQuestionAnswered(const Model::Auction& auction, bool correct);
  void OpenRequestForm(const Model::Auction& auction);

  Subscription _updateTimer;
};

}  // namespace Scripts::Auctions
