#include "social/profile/Settings.h"
#include "social/referrals/UserReferrals.h"
#include "social/teams/TeamPage.h"
#include "social/teams/TeamsFixture.h"

struct EmptyTexts : TeamsFixture {
  // Saves the settings after loading these interests and flipping those rows.
  void SaveInterests(const QByteArray& mine, std::initializer_list<int> flips) {
    auto& page = Scripts::Profile::Settings::Instance();
    page.Open();
    Reply("GET /users/me/settings", "{}");
    Reply("GET /ad-categories", R"([{"id": 3}, {"id": 7}])");
    Reply("GET /users/me/interests", mine);
    for (const int row : flips) page.OnInterestItemChange(row);
    page.Save_OnClick();
  }

  // The latest request of the route as it went out, with "?" only when it has a query.
  QString SentTo(const QString& route) const {
    const QUrl url = Http.Last(route).Url;
    return route + (url.hasQuery() ? '?' + url.query(QUrl::FullyEncoded) : QString());
  }
};

// An empty list or choice goes out as an empty value; only what is absent is left out.
TEST_F(EmptyTexts, AnEmptyOneIsSentAndOnlyAnAbsentOneIsLeftOut) {
  const struct {
    const char* Case;
    std::function<void(EmptyTexts&)> Act;
    QString Sent;
  } cases[] = {
      {"no interest chosen yet", [](EmptyTexts& t) { t.SaveInterests("[]", {}); }, "PUT /users/me?interestIds="},
      {"the only interest cleared", [](EmptyTexts& t) { t.SaveInterests(R"([{"id": 7}])", {1}); },
       "PUT /users/me?interestIds="},
      {"a team search with blank text",
       [](EmptyTexts& t) {
         auto& page = t.OpenTab<Scripts::Teams::TeamPage>(TeamAndReferralsPage::Teams);
         page.TeamSearch.SearchInput = " ";
         page.Search_OnClick();
       },
       "GET /teams?onlyUnfilled=True&page=1&count=40"},
      {"the referral earnings of all time",
       [](EmptyTexts& t) {
         t.OpenTab<Scripts::Referrals::UserReferrals>(TeamAndReferralsPage::Referrals)
             .SetActiveTab(Scripts::Referrals::UserReferrals::ALL);
       },
       "GET /users/me/referrals/profit"},
      {"a device without a push token", [](EmptyTexts& t) { emit t.Push.OnToken({}); }, "PUT /users/me/notifications"},
  };
  for (const auto& [name, act, sent] : cases) {
    SCOPED_TRACE(name);
    LaunchToHub();
    act(*this);
    EXPECT_EQ(SentTo(sent.section('?', 0, 0)), sent);
  }
}
