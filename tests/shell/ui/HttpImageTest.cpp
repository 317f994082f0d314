#include <QBuffer>
#include <QDataStream>
#include <numeric>

#include "shell/media/HttpImage.h"
#include "shell/ui/RemoteImage.h"
#include "support/app/AppTest.h"

namespace {

quint32 Crc32(QByteArrayView bytes) {
  quint32 crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<quint8>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// A black RGB picture, written without holding it as an image: a large one stays small on the wire.
QByteArray PlainPng(QSize size) {
  QByteArray png;
  QDataStream out(&png, QIODevice::WriteOnly);
  out.writeRawData("\x89PNG\r\n\x1a\n", 8);
  const auto chunk = [&out](const QByteArray& typed) {
    out << quint32(typed.size() - 4);
    out.writeRawData(typed.constData(), static_cast<int>(typed.size()));
    out << Crc32(typed);
  };
  QByteArray header("IHDR");
  QDataStream(&header, QIODevice::Append) << quint32(size.width()) << quint32(size.height()) << quint8(8) << quint8(2)
                                          << quint8(0) << quint8(0) << quint8(0);
  chunk(header);
  // Each row is a filter byte and the row's pixels.
  chunk("IDAT" + qCompress(QByteArray(size.height() * (1 + 3 * qsizetype{size.width()}), '\0')).mid(4));
  chunk("IEND");
  return png;
}

}  // namespace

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

TEST_F(Images, APictureIsReadNoLargerThanTheLargestPlaceAtTheScreensRatioAndKeptSo) {
  struct Case {
    QSize Sent;
    qreal Ratio;
    QSize Kept;
  };
  // 5800 x 5800 is over the allocation limit, which refuses it whole, and must not be read smaller instead.
  const std::vector<Case> cases = {{{5600, 5600}, 1, {512, 512}},   {{5600, 5600}, 2, {1024, 1024}},
                                   {{4000, 3000}, 1.5, {768, 576}}, {{1000, 4000}, 1, {128, 512}},
                                   {{300, 200}, 1, {300, 200}},     {{5800, 5800}, 1, {}}};
  for (int number = 0; number < static_cast<int>(cases.size()); ++number) {
    const auto& [sent, ratio, kept] = cases[number];
    SCOPED_TRACE(QString("%1 x %2 at %3").arg(sent.width()).arg(sent.height()).arg(ratio).toStdString());
    Phone.ScreenRatio = ratio;
    QSize handed;
    const auto get = [&] {
      return HttpImage::Instance().Get("http://cdn/" + QString::number(number),
                                       [&](const QImage& image) { handed = image.size(); });
    };
    const Subscription download = get();
    Reply("GET /" + QString::number(number), PlainPng(sent));
    EXPECT_EQ(handed, kept);
    handed = {};
    const Subscription hit = get();
    EXPECT_EQ(Http.IsOpen("GET /" + QString::number(number)), kept.isEmpty());
    EXPECT_EQ(handed, kept);
  }
}

TEST_F(Images, ManyLargePicturesKeepTheCacheWithinItsBudgetOldestOut) {
  Phone.ScreenRatio = 3;
  const QByteArray png = PlainPng({1500, 1000});
  qsizetype each = 0;
  for (int number = 1; number <= 50; ++number) {
    const Subscription download = HttpImage::Instance().Get("http://cdn/" + QString::number(number),
                                                            [&](const QImage& image) { each = image.sizeInBytes(); });
    Reply("GET /" + QString::number(number), png);
  }
  ASSERT_EQ(each, 1500 * 1000 * 4);
  std::vector<int> kept;
  for (int number = 1; number <= 50; ++number) {
    const Subscription probe = Get(number);
    if (!Http.IsOpen("GET /" + QString::number(number))) kept.push_back(number);
  }
  // The newest, as many as fit.
  std::vector<int> newest(HttpImage::CacheBudget / each);
  std::iota(newest.begin(), newest.end(), 51 - static_cast<int>(newest.size()));
  EXPECT_EQ(kept, newest);
}
