/*
 * Loads one ranking and splits its first page into the podium and the list below it. LoadData
 * fetches that page and Render hands it to both parts, then asks for the user's own place if the
 * podium does not show it. Both requests share _request, so a new load or Cancel ends whichever is
 * under way.
 */
#include "games/trivia/QuizRankTab.h"

#include "backend/api/Api.h"
#include "games/trivia/Players.h"
#include "shell/text/Formats.h"

namespace Scripts::TriviaQuizzes {
namespace {

using Rank = Model::TriviaQuizRank;

constexpr int kPageSize = 20;
constexpr std::ptrdiff_t kPodium = 3;

// A ranking of two players ends the podium after the second, so the range never runs past the
// data.
auto PodiumEnd(const std::vector<Rank>& ranks) { return ranks.begin() + std::min(kPodium, std::ssize(ranks)); }
QString PlaceOf(const Rank& rank) { return QString::number(rank.Rank) + "."; }
QString AwardOf(const Rank& rank) { return Formats::ToEngineeringNotation(rank.Diamonds, false); }

QVariantMap PresentRank(const Rank& rank, int) {
  QVariantMap row = PresentPlayer(rank.User, AwardOf(rank));
  row["place"] = PlaceOf(rank);
  return row;
}

}  // namespace

QuizRankTab::QuizRankTab(LoadType type)
    : TopPlaces(PresentRank), List([this](int page) { return Page(page); }, PresentRank), _type(type) {
  List.HasEmptyView = false;
  List.Sift = [](std::vector<Rank>& ranks, int page) {
    // The podium shows the first three already. A first page of 20 leaves 17 rows, and later pages
    // stay whole.
    if (page == 1) ranks.erase(ranks.cbegin(), PodiumEnd(ranks));
  };
}

Observable<std::vector<Rank>> QuizRankTab::Page(int page) const {
  return _type == LoadType::WEEK ? Api::Instance().TriviaQuizRankingsThisWeek(page, kPageSize)
                                 : Api::Instance().TriviaQuizRankingsAllTime(page, kPageSize);
}

void QuizRankTab::LoadData() {
  List.IsLoading = true;
  _request = Page(1).Subscribe(
      [this](const std::vector<Rank>& ranks) {
        List.IsLoading = false;
        // An empty week gives way to the other tab.
        if (!ranks.empty() || _type == LoadType::ALLTIME) Render(ranks);
        emit Loaded(!ranks.empty());
      },
      [this](const Failure& failure) {
        List.IsLoading = false;
        Api::ErrorPopup(failure);
      });
}

void QuizRankTab::Render(const std::vector<Rank>& ranks) {
  TopPlaces.Set({ranks.begin(), PodiumEnd(ranks)});
  List.Init(ranks);
  MyRank = std::ranges::none_of(TopPlaces.Records(), IsMe, &Rank::User);
  if (MyRank) LoadMyRank();
}

void QuizRankTab::LoadMyRank() {
  const auto fill = [this](const Rank& rank) {
    MyRankText = rank.Rank > 0 ? PlaceOf(rank) : "_.";
    MyAwardText = AwardOf(rank);
  };
  const auto call = _type == LoadType::WEEK ? Api::Instance().MyTriviaQuizRankingThisWeek()
                                            : Api::Instance().MyTriviaQuizRankingAllTime();
  // A failure raises no popup here. The row is filled from a default Rank, so the place of an
  // earlier load does not linger.
  _request = call.Subscribe(fill, [fill](const Failure&) { fill({}); });
}

}  // namespace Scripts::TriviaQuizzes
