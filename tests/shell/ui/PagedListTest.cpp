/*
 * Feeds a paged list of seasons, two to a page, with scripted answers and checks which requests
 * its pulls cause, when it stops and what a new Init leaves of a pending one.
 */
#include "backend/api/Api.h"
#include "shell/ui/PagedList.h"
#include "support/app/AppTest.h"

struct Paging : AppTest {
  static constexpr auto kRoute = "GET /seasons";

  Paging() { LaunchToHub(); }

  PagedList<Model::Season> List{[](int page) { return Api::Instance().Seasons(page, 2); },
                                [](const Model::Season&, int) { return QVariantMap(); }};
};

TEST_F(Paging, AsksForEachPageOnceUntilOneIsEmpty) {
  List.Init();
  List.PulledPastEnd();
  Reply(kRoute, R"([{"id": 1}, {"id": 2}])");
  List.PulledPastEnd();
  List.PulledPastEnd();
  EXPECT_EQ(Http.Count(kRoute), 2);

  // A failed page does not count as read: the next pull asks for page 2 again.
  Reply(kRoute, "", 500);
  EXPECT_EQ(OpenPopup(), "");
  List.PulledPastEnd();
  EXPECT_EQ(Http.Value(kRoute, "page"), "2");
  Reply(kRoute, R"([{"id": 3}])");
  List.PulledPastEnd();
  Reply(kRoute, "[]");
  List.PulledPastEnd();
  // Page 1, page 2 twice and the empty page 3, after which a pull sends nothing.
  EXPECT_EQ(Http.Count(kRoute), 4);
  EXPECT_EQ(List.Count, 3);
  EXPECT_FALSE(List.NoItems);
}

TEST_F(Paging, AResetDropsTheAnswerOnItsWay) {
  // Whether the new first page is held already or still to come.
  List.Init({{.Id = 1}});
  List.PulledPastEnd();
  List.Init({{.Id = 5}});
  EXPECT_FALSE(Http.IsOpen(kRoute));
  EXPECT_EQ(List.Count, 1);

  List.PulledPastEnd();
  EXPECT_EQ(Http.Value(kRoute, "page"), "2");
  List.Init();
  Reply(kRoute, "[]");
  EXPECT_FALSE(Http.IsOpen(kRoute));
  EXPECT_TRUE(List.NoItems);
  List.PulledPastEnd();
  EXPECT_FALSE(Http.IsOpen(kRoute));
}
