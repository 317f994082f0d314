/*
 * Follows downloaded pictures from the wire to the screen: what HttpImage reads, shrinks and
 * caches, and what RemoteImage then paints. The helpers build PNG bodies, paint a view onto an
 * image, record the sizes of the pictures that it hands its painter, and compare two images. A
 * request stays open until Reply answers it or its subscription goes, so an open request right
 * after a Get means that the cache had no picture. Tests that depend on the screen's ratio set it
 * before they ask for the picture.
 */
#include <QBuffer>
#include <QDataStream>
#include <QPaintEngine>
#include <QPainter>
#include <numeric>

#include "shell/media/HttpImage.h"
#include "shell/ui/RemoteImage.h"
#include "support/app/AppTest.h"

namespace {

quint32 Crc32(QByteArrayView bytes) {
  quint32 crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    // Without the cast a byte such as 0x89 would be sign-extended where char is signed, and would
    // change the upper 24 bits too.
    crc ^= static_cast<quint8>(byte);
    // 0 - (crc & 1) is all ones if the low bit is set and zero if not, so the constant is mixed in
    // without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// A black RGB picture, written without holding it as an image: a large one stays small on the wire.
QByteArray PlainPng(QSize size) {
  // Zeroed rows mean no filter and black pixels. qCompress puts a four-byte length of its own
  // first, which is cut off below, as PNG wants the bare zlib stream.
  QByteArray png;
  QDataStream out(&png, QIODevice::WriteOnly);
  out.writeRawData("\x89PNG\r\n\x1a\n", 8);
  // Takes the type's four letters with the data behind them. The length leaves those four out,
  // while the checksum covers them. QDataStream is big-endian by default, as PNG wants.
  const auto chunk = [&out](const QByteArray& typed) {
    out << quint32(typed.size() - 4);
    out.writeRawData(typed.constData(), static_cast<int>(typed.size()));
    out << Crc32(typed);
  };
  QByteArray header("IHDR");
  // Eight bits a channel and colour type 2, which is RGB; the zeros are compression, filter and
  // interlacing.
  QDataStream(&header, QIODevice::Append) << quint32(size.width()) << quint32(size.height()) << quint8(8) << quint8(2)
                                          << quint8(0) << quint8(0) << quint8(0);
  chunk(header);
  // Each row is a filter byte and the row's pixels.
  chunk("IDAT" + qCompress(QByteArray(size.height() * (1 + 3 * qsizetype{size.width()}), '\0')).mid(4));
  chunk("IEND");
  return png;
}

// PNG loses nothing, so the reader starts from the very pixels of the image given.
QByteArray Encoded(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  image.save(&buffer, "PNG");
  return png;
}

// Broad shading and sharp edges, as a photo has.
QImage Photo(QSize size) {
  QImage photo(size, QImage::Format_RGB32);
  QPainter painter(&photo);
  QLinearGradient sky(0, 0, size.width(), size.height());
  sky.setColorAt(0, QColor(20, 40, 160));
  sky.setColorAt(1, QColor(250, 200, 120));
  painter.fillRect(photo.rect(), sky);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 30, 40));
  painter.drawEllipse(QRectF(photo.rect()).adjusted(size.width() / 4., size.height() / 3., -size.width() / 3., 0));
  // The squares start at odd eighths of both sides: number 5 has x = 3 and y = 3, which is 240,
  // 150 in a photo of 640 x 400.
  for (int square = 0; square < 16; ++square) {
    const int x = 1 + square % 4 * 2;
    const int y = 1 + square / 4 * 2;
    painter.fillRect(QRect(x * size.width() / 8, y * size.height() / 8, 12, 12), Qt::white);
  }
  return photo;
}

// Takes down the largest picture that a painter hands it, and draws nothing.
class PictureSizes final : public QPaintDevice, public QPaintEngine {
 public:
  // With AllFeatures QPainter has no missing feature to imitate, which could change the pictures
  // on their way here.
  explicit PictureSizes(QSize size) : QPaintEngine(AllFeatures), _size(size) {}

  QPaintEngine* paintEngine() const override { return const_cast<PictureSizes*>(this); }
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }
  void updateState(const QPaintEngineState& state) override {
    // A picture may also arrive as a brush's texture; a brush without one has an empty image and
    // changes nothing.
    if (state.state() & DirtyBrush) Largest = Largest.expandedTo(state.brush().textureImage().size());
  }
  void drawPath(const QPainterPath&) override {}
  void drawPixmap(const QRectF&, const QPixmap& pixmap, const QRectF&) override {
    Largest = Largest.expandedTo(pixmap.size());
  }
  void drawImage(const QRectF&, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override {
    Largest = Largest.expandedTo(image.size());
  }

  // Width and height grow separately, so they may come from two different pictures.
  QSize Largest{0, 0};

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return _size.width();
      case PdmHeight:
        return _size.height();
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      default:
        return QPaintDevice::metric(metric);
    }
  }

 private:
  QSize _size;
};

// Paints as the window does an item that smooths its painting, on a screen of that ratio.
void PaintAt(QPaintDevice& canvas, qreal ratio, const std::function<void(QPainter&)>& paint) {
  QPainter painter(&canvas);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  // The view paints in its own units, and this turns them into the canvas's pixels.
  painter.scale(ratio, ratio);
  paint(painter);
}

QImage Canvas(QSizeF place, qreal ratio) {
  QImage canvas((place * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  return canvas;
}

QImage Painted(RemoteImage& view, qreal ratio) {
  QImage canvas = Canvas(view.size(), ratio);
  PaintAt(canvas, ratio, [&](QPainter& painter) { view.paint(&painter); });
  return canvas;
}

// Whether every picture that the view hands its painter is no larger than its place in the ratio's pixels.
bool PaintsWithinItsPlace(RemoteImage& view, qreal ratio) {
  // Rounded up, as a pixel that the place covers only in part may still be painted.
  const QSize place(qCeil(view.width() * ratio), qCeil(view.height() * ratio));
  PictureSizes sizes(place);
  PaintAt(sizes, ratio, [&](QPainter& painter) { view.paint(&painter); });
  // Equality means that neither side is over. A view that paints no picture stays at 0 x 0 and
  // passes, so callers check the load or the pixels as well.
  return sizes.Largest.boundedTo(place) == sizes.Largest;
}

// How a place showed a picture while the whole of it was scaled for each paint.
QImage WholeScaled(const QImage& picture, QSizeF place, qreal ratio, bool fit) {
  QImage canvas = Canvas(place, ratio);
  PaintAt(canvas, ratio, [&](QPainter& painter) {
    // To fill its place, the picture is scaled until it covers it and the rest is clipped: 640 x
    // 400 in 382 x 172 becomes 382 x 238, of which the middle 172 rows show.
    const QImage scaled = picture.scaled(
        (place * ratio).toSize(), fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // The painter is already scaled, so the size goes back to the place's units.
    QRectF at({}, QSizeF(scaled.size()) / ratio);
    at.moveCenter(QRectF({}, place).center());
    painter.setClipRect(QRectF({}, place));
    painter.drawImage(at, scaled);
  });
  return canvas;
}

// The mean difference of a channel, in levels of 255.
double MeanDifference(const QImage& one, const QImage& other) {
  // No difference can be greater, so images of unlike size fail the bound.
  if (one.size() != other.size()) return 255;
  qint64 sum = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QRgb a = one.pixel(x, y);
      const QRgb b = other.pixel(x, y);
      // Alpha counts too, so a part left unpainted shows up as a difference.
      for (const int shift : {0, 8, 16, 24}) sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    }
  }
  return double(sum) / (4.0 * one.width() * one.height());
}

}  // namespace

struct Images : AppTest {
  Images() {
    Launch();
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    Png = Encoded(image);
  }

  // The caller must hold the result until the reply, since disposing of it closes the request.
  Subscription Get(int number) {
    return HttpImage::Instance().Get(
        "http://cdn/" + QString::number(number), [this](const QImage&) { ++Loaded; }, [this] { ++Failed; });
  }

  QByteArray Png;
  int Loaded = 0;
  int Failed = 0;
};

TEST_F(Images, TheOldestDownloadLeavesTheCacheEvenIfJustUsed) {
  // Picture 1 is asked for again in every round, yet the 51st download pushes it out, as age
  // counts and not use. 51 downloads and 50 hits make 101 loads; the last Get(1) stays unanswered.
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
  // A second request going out shows that nothing was stored for the address.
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
  // The former picture must go at once, before the new one has arrived.
  view->SetUrl("http://cdn/3");
  EXPECT_FALSE(view->IsLoaded());
  view.reset();
  EXPECT_FALSE(Http.IsOpen("GET /3"));
}

TEST_F(Images, APictureIsReadNoLargerThanTheLargestPlaceAtTheScreensRatioAndKeptSo) {
  // The longer side is held to 512 times the ratio and the other follows: 4000 x 3000 at 1.5
  // becomes 768 x 576. Smaller pictures are not enlarged. At four bytes a pixel 5600 x 5600 takes
  // 119.6 MiB and 5800 x 5800 takes 128.3, on either side of Qt's default limit of 128.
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
    // Emptied so that a size can only come from the second call; for the refused picture it stays
    // empty.
    handed = {};
    const Subscription hit = get();
    EXPECT_EQ(Http.IsOpen("GET /" + QString::number(number)), kept.isEmpty());
    EXPECT_EQ(handed, kept);
  }
}

TEST_F(Images, ManyLargePicturesKeepTheCacheWithinItsBudgetOldestOut) {
  // 512 * 3 = 1536 is above 1500, so the pictures are kept whole at 6,000,000 bytes each. Fifty
  // are still within the cache's limit by number, so only the byte budget can push one out.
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
    // Each probe goes unanswered and ends with its round, so looking does not alter the cache.
    const Subscription probe = Get(number);
    if (!Http.IsOpen("GET /" + QString::number(number))) kept.push_back(number);
  }
  // The newest, as many as fit.
  std::vector<int> newest(HttpImage::CacheBudget / each);
  // Counts up to 50: room for ten would give 41 to 50.
  std::iota(newest.begin(), newest.end(), 51 - static_cast<int>(newest.size()));
  EXPECT_EQ(kept, newest);
}

TEST_F(Images, AStripIsPaintedNoLargerThanItsPlaceAtTheScreensRatioFromItsMiddle) {
  // Scaled whole to fill 382 pixels across, a strip 1 wide and 8000 long would be 3,056,000 pixels
  // high, so only the part that shows may be scaled.
  struct Case {
    Qt::Orientation Along;
    QSizeF Place;
    qreal Ratio;
    bool Fit;
  };
  // An auction's photo, an avatar, and a question's picture, which shows the whole strip.
  const std::vector<Case> cases = {{Qt::Vertical, {382, 172}, 1, false},
                                   {Qt::Vertical, {382, 172}, 3, false},
                                   {Qt::Horizontal, {40, 40}, 2, false},
                                   {Qt::Vertical, {374, 503}, 3, true}};
  for (int number = 0; number < static_cast<int>(cases.size()); ++number) {
    const auto& [along, place, ratio, fit] = cases[number];
    SCOPED_TRACE(number);
    // 8000 long, from black at one end to white at the other: a place that it fills shows its middle grey.
    QImage strip(along == Qt::Vertical ? QSize(1, 8000) : QSize(8000, 1), QImage::Format_RGB32);
    for (int step = 0; step < 8000; ++step) {
      // Rises by one about every 31 steps, from 0 to 255; step 4000 gives 128.
      const int level = step * 256 / 8000;
      strip.setPixel(along == Qt::Vertical ? QPoint(0, step) : QPoint(step, 0), qRgb(level, level, level));
    }
    Phone.ScreenRatio = ratio;
    RemoteImage view;
    view.setSize(place);
    view.setProperty("fit", fit);
    view.SetUrl("http://cdn/" + QString::number(number));
    Reply("GET /" + QString::number(number), Encoded(strip));
    ASSERT_TRUE(view.IsLoaded());
    ASSERT_TRUE(PaintsWithinItsPlace(view, ratio));
    // Shown whole, the strip is a thin line from black to white that leaves the corners unpainted,
    // so the test for grey does not apply.
    if (fit) continue;
    const QImage canvas = Painted(view, ratio);
    for (const QPoint at : {QPoint(0, 0), QPoint(canvas.width() - 1, canvas.height() - 1),
                            QPoint(canvas.width() / 2, canvas.height() / 2)}) {
      EXPECT_NEAR(qGray(canvas.pixel(at)), 128, 2) << at.x() << ", " << at.y();
    }
  }
}

TEST_F(Images, APhotoLooksAsWhenTheWholeOfItWasScaled) {
  struct Case {
    QSize Photo;
    QSizeF Place;
    qreal Ratio;
    bool Fit;
  };
  // An auction's photo, wider and taller than its place; an avatar; a question's picture, which shows whole.
  const std::vector<Case> cases = {{{640, 400}, {382, 172}, 1, false},   {{640, 400}, {382, 172}, 2.5, false},
                                   {{300, 400}, {358, 112}, 1.5, false}, {{400, 300}, {40, 40}, 2, false},
                                   {{640, 400}, {374, 503}, 1, true},    {{300, 400}, {374, 200}, 3, true}};
  for (int number = 0; number < static_cast<int>(cases.size()); ++number) {
    const auto& [size, place, ratio, fit] = cases[number];
    SCOPED_TRACE(QString("%1 x %2 in %3 x %4 at %5%6")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(ratio)
                     .arg(fit ? ", whole" : "")
                     .toStdString());
    Phone.ScreenRatio = ratio;
    RemoteImage view;
    view.setSize(place);
    view.setProperty("fit", fit);
    const QString url = "http://cdn/" + QString::number(number);
    view.SetUrl(url);
    Reply("GET /" + QString::number(number), Encoded(Photo(size)));
    QImage read;
    // The cache hands out the picture that the view got, already shrunk on reading: at ratio 1 a
    // photo of 640 x 400 is kept as 512 x 320. Comparing with the photo as sent would count that
    // loss as well.
    const Subscription hit = HttpImage::Instance().Get(url, [&](const QImage& image) { read = image; });
    ASSERT_FALSE(read.isNull());
    EXPECT_TRUE(PaintsWithinItsPlace(view, ratio));
    // The part taken is rounded to whole pixels, which may move an edge by under a pixel; a pixel's shift of the whole,
    // or another part of the photo, differs by more.
    EXPECT_LT(MeanDifference(Painted(view, ratio), WholeScaled(read, place, ratio, fit)), 0.5);
  }
}
