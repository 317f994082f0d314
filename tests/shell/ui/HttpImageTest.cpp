#include <QBuffer>

#include "shell/media/HttpImage.h"
#include "shell/ui/RemoteImage.h"
#include "support/app/AppTest.h"

struct Images : AppTest {
  Images() {
    Launch();
    QBuffer buffer(&Png);
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(&buffer, "PNG");
  }

  Subscription Get(int number) {
    return HttpImage::Instance().Get(
        "http://cdn/" + QString::number(number), [this](const QImage&) { ++Loaded; }, [this] { ++Failed; });
  }

  QByteArray Png;
  int Loaded = 0;
  int Failed = 0;
};

TEST_F(Images, TheOldestDownloadLeavesTheCacheEvenIfJustUsed) {
  for (int number = 1; number <= 51; ++number) {
    const Subscription download = Get(number);
    Reply("GET /" + QString::number(number), Png);
    const Subscription hit = Get(1);
    ASSERT_EQ(Http.IsOpen("GET /1"), number == 51);
  }
  EXPECT_EQ(Loaded, 101);
}

TEST_F(Images, ABodyThatIsNoImageFailsAndIsNotCached) {
  Subscription download = Get(1);
  Reply("GET /1", "<html>");
  EXPECT_EQ(Failed, 1);
  download = Get(1);
  EXPECT_TRUE(Http.IsOpen("GET /1"));
  download.Dispose();
  EXPECT_FALSE(Http.IsOpen("GET /1"));
  EXPECT_EQ(Loaded, 0);
}

TEST_F(Images, APictureThatComesLateNeverLandsOnAnotherRecordOrAGoneView) {
  auto view = std::make_unique<RemoteImage>();
  view->SetUrl("http://cdn/1");
  view->SetUrl("http://cdn/2");
  EXPECT_FALSE(Http.IsOpen("GET /1"));
  Reply("GET /2", Png);
  EXPECT_TRUE(view->IsLoaded());
  view->SetUrl("http://cdn/3");
  EXPECT_FALSE(view->IsLoaded());
  view.reset();
  EXPECT_FALSE(Http.IsOpen("GET /3"));
}
