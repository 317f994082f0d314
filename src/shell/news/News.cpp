/*
 * Loads the news each time the page is opened and rebuilds the accordion. The open row is held as
 * an index, but it is carried over a reload by the item's id, since rows may move.
 */
#include "shell/news/News.h"

#include "backend/api/Api.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"

namespace {

// An item dated kEarliest gets an empty date, and the six literal characters of an escaped bullet
// in the content become a real one.
QVariantMap PresentNews(const Model::News& news, int) {
  return {{"name", "news_" + QString::number(news.Id)},
          {"date", news.LastModifiedDate == kEarliest ? QString() : App::TimeAgo::GetString(news.LastModifiedDate)},
          {"title", news.Title},
          {"content", QString(news.Content).replace(QString("\\") + "u2022", "•")}};
}

}  // namespace

News::News() : Screen("News/NewsView", Look::Page), ExpandedRow(-1), List(PresentNews) {}

void News::Open(qint64 expendId) {
  Show();
  List.IsLoading = true;
  Send(
      Api::Instance().GetNews(), this,
      [this, expendId](const std::vector<Model::News>& news) { RenderList(news, expendId); },
      [this](const Failure& failure) {
        List.IsLoading = false;
        Api::ErrorPopup(failure);
      });
  AnalyticsManager::Event("vesti_strana");
}

void News::Item_OnClick(int row) { ExpandedRow = row == ExpandedRow ? -1 : row; }

void News::RenderList(const std::vector<Model::News>& news, qint64 expendId) {
  // The id has to be read before List.Set replaces the rows. If the item open at row 0 comes back
  // at row 1, row 1 is opened.
  if (const auto* expanded = List.At(ExpandedRow); expanded != nullptr && expendId <= 0) expendId = expanded->Id;
  ExpandedRow = -1;
  List.Set(news);
  const auto found = std::ranges::find(news, expendId, &Model::News::Id);
  if (expendId > 0 && found != news.end()) ExpandedRow = static_cast<int>(found - news.begin());
}
