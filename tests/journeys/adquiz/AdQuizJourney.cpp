#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/VideoPlayer.h"
#include "support/RawHttpServer.h"
#include "support/SilentSoundServer.h"
#include "support/SoundServer.h"
#include "support/window/Journey.h"

namespace {

// The longest time for which the window's thread, which is also the test's, ran no event.
class LongestStall {
 public:
  LongestStall() {
    _since.start();
    QObject::connect(&_beat, &QTimer::timeout, [this] { _longest = std::max(_longest, _since.restart()); });
    _beat.start(10);
  }

  Duration Longest() const { return std::max(_longest, _since.elapsed()) * 1ms; }

 private:
  QTimer _beat;
  QElapsedTimer _since;
  qint64 _longest = 0;
};

}  // namespace

struct AdQuizJourney : Journey {
  void Play(const QString& quiz, const QString& prize) {
    Server.PatchConfig({{"adQuiz", quiz}, {"adQuizPrize", prize}});
    LaunchToHub("nova_nina");
    Tap("PlayVideo");
  }

  // The clips are short, so one is stopped to be looked at.
  void HoldVideo() {
    Await("the video to play", [] { return VideoPlayer::Instance().Position() > 200ms; });
    VideoPlayer::Instance().Pause();
    Await("a picture", [this] {
      const QImage picture = Window().grabWindow();
      return picture.pixelColor(picture.width() / 8, picture.height() / 2).lightness() > 40;
    });
  }

  void TapControl(const QString& name) {
    Tap("VideoSurface");
    Tap(name);
  }

  void PlayFrom(const QString& url) {
    Server.Answer("GET /ad-quizzes/next", QJsonDocument(QJsonObject{{"id", 1}, {"videoUrl", url}}).toJson());
    Server.PatchConfig({{"adQuizWheelOfFortuneEnabled", false}});
    Play("any", "none");
  }

  // Plays a video to its question, answers it rightly and goes back to the hub. With sound, the server has the
  // video's own stream while it plays. The quiz asks its two questions in turn.
  void WatchAndAnswer(const SoundServer& sound, bool heard) {
    if (heard) AwaitTheVideosSound(sound);
    See("answer_*");
    EXPECT_EQ(CountOf("Popup_error_video_popup"), 0);
    TapText(_answered++ % 2 == 0 ? "Zrno" : "Od 6 ujutru");
    See("RewardCounter");
    Tap("Back");
    See("PlayVideo");
  }

  // The video plays on to its question without sound, and the window never waits.
  void WatchWithoutSoundAfter(const SoundServer& sound, const std::function<void()>& change) {
    const LongestStall stall;
    change();
    WatchAndAnswer(sound, false);
    EXPECT_LT(stall.Longest(), 1s);
  }

  void AwaitTheVideosSound(const SoundServer& sound) {
    Await("the video's sound", [&sound] { return sound.Streams(SoundServer::Of::Videos) > 0; });
  }

  int Tokens() const { return Server.User("nova_nina")["tokens"].toInt(); }

 private:
  int _answered = 0;
};

TEST_F(AdQuizJourney, SpinsWatchesAnswersAndIsPaid) {
  Play("bakery", "wheel");
  See("Spin");
  Screenshot("adquiz-wheel");
  const int prize = Server.Call("nova_nina", "GET /ad-quizzes/profit")["value"].toInt();
  Tap("Spin");
  SeeText("WinningSlice", QString("%1g").arg(prize));
  Screenshot("adquiz-wheel-stopped");

  HoldVideo();
  Screenshot("adquiz-video");
  VideoPlayer::Instance().Play();
  SeeText("CountText", QString("%1g").arg(prize));
  See("answer_*");
  Screenshot("adquiz-question");
  TapText("Zrno");
  Await("tokens in the air", [this] { return CountOf("RewardIcon") > 3; });
  Screenshot("adquiz-right");
  SeeText("RewardCounter", QString("%1g").arg(120 + prize));
  Tap("Back");
  SeeText("Home/TokensText", QString("%1g").arg(120 + prize));
  EXPECT_EQ(Tokens(), 120 + prize);
}

TEST_F(AdQuizJourney, ASilentSoundServerHoldsUpNeitherTheWindowNorTheVideo) {
  const SilentSoundServer sound;
  Play("bakery", "wheel");
  See("Spin");
  const LongestStall stall;
  Tap("Spin");
  HoldVideo();
  VideoPlayer::Instance().Play();
  See("answer_*");
  TapText("Zrno");
  See("RewardCounter");
  Quit();
  EXPECT_LT(stall.Longest(), 1s);
}

// A video takes sound only from an answer about now: a server that answered at the video before and hangs or has gone
// at this one, or goes as it opens or while it plays with its own sound, costs the video its sound, never the video or
// the window.
TEST_F(AdQuizJourney, ASoundServerThatHangsOrGoesCostsOnlyTheSound) {
  SKIP_WITHOUT_SOUND_SERVER();
  SoundServer sound;
  Play("bakery", "none");
  WatchWithoutSoundAfter(sound, [&sound] { sound.End(); });

  sound.Start();
  Tap("PlayVideo");
  AwaitTheVideosSound(sound);
  Await("the middle", [] { return VideoPlayer::Instance().Position() > 1s; });
  WatchWithoutSoundAfter(sound, [&sound] { sound.End(); });

  sound.Start();
  Tap("PlayVideo");
  WatchAndAnswer(sound, true);
  WatchWithoutSoundAfter(sound, [&sound, this] {
    sound.Hang();
    Tap("PlayVideo");
  });

  sound.Wake();
  Tap("PlayVideo");
  WatchAndAnswer(sound, true);
  WatchWithoutSoundAfter(sound, [&sound, this] {
    sound.End();
    Tap("PlayVideo");
  });
}

// A sound server that comes up after the app gives sound to the next video and to the effects, which each connect
// anew.
TEST_F(AdQuizJourney, ASoundServerThatComesAfterTheStartIsHeard) {
  SKIP_WITHOUT_SOUND_SERVER();
  SoundServer sound;
  sound.End();
  Server.PatchConfig({{"adQuiz", "bakery"}, {"adQuizPrize", "none"}});
  LaunchToHub("nova_nina");
  QElapsedTimer since;
  since.start();
  Await("a second", [&since] { return since.elapsed() > 1'000; });
  sound.Start();
  Tap("PlayVideo");
  WatchAndAnswer(sound, true);
  Await("the effects' sound", [&sound] { return sound.Streams(SoundServer::Of::Effects) > 0; });
}

// A server that hangs while a video plays with sound lets the picture play on: the video still ends in its question,
// which pays, and neither that end, the videos after it, an exit from one nor quitting waits on the server.
TEST_F(AdQuizJourney, ASoundServerThatHangsDuringAVideoCostsOnlyTheSound) {
  SKIP_WITHOUT_SOUND_SERVER();
  SoundServer sound;
  const auto hangMidway = [&sound, this] {
    AwaitTheVideosSound(sound);
    Await("the middle", [] { return VideoPlayer::Instance().Position() > 1s; });
    sound.Hang();
  };
  Play("bakery", "none");
  const LongestStall stall;
  hangMidway();
  WatchAndAnswer(sound, false);
  EXPECT_EQ(Tokens(), 120);

  Tap("PlayVideo");
  Await("the video to play", [] { return VideoPlayer::Instance().Position() > 200ms; });
  Tap("Exit");
  See("PlayVideo");
  Tap("PlayVideo");
  WatchAndAnswer(sound, false);

  // Pausing, playing on and replaying wait for the server's answer, not on the server.
  sound.Wake();
  Tap("PlayVideo");
  hangMidway();
  TapControl("BtnAddToBlackList");
  Tap("KeepWatching");
  TapControl("Replay");
  Await("the replay", [] { return VideoPlayer::Instance().Position() < 1s; });
  WatchAndAnswer(sound, false);

  sound.Wake();
  Tap("PlayVideo");
  hangMidway();
  Tap("Exit");
  See("PlayVideo");
  QElapsedTimer quitting;
  quitting.start();
  Quit();
  EXPECT_LT(quitting.elapsed(), 2'000);
  EXPECT_LT(stall.Longest(), 1s);
}

TEST_F(AdQuizJourney, AWrongAnswerIsRetriedForLess) {
  Play("bakery", "none");
  TapText("Klas");
  SeeText("RetryAward", "15g");
  Screenshot("adquiz-wrong");
  Tap("RetryQuestion");
  See("VideoCanvas");
  SeeText("CountText", "15g");
  TapText("Zrno");
  SeeText("VideoResultPopup/TokensText", "15g");
  EXPECT_EQ(Tokens(), 135);
  EXPECT_EQ(Server.Count("GET /ad-quizzes/*/questions/next"), 1);
}

TEST_F(AdQuizJourney, TimeRunsOutAndTheLastWrongAnswerBringsAWait) {
  Server.PatchConfig({{"adQuizSeconds", 2}});
  Server.Control("adQuizLimit", {{"username", "nova_nina"}, {"kind", "incorrect"}, {"count", 2}});
  Play("honey", "none");
  SeeText("DescriptionText", "Vreme je isteklo");
  EXPECT_EQ(CountOf("RetryQuestion"), 0);
  Screenshot("adquiz-timeout");

  Server.PatchConfig({{"adQuizSeconds", 60}});
  Tap("NextVideoButton");
  See("GridHolder/answer_*");
  Screenshot("adquiz-grid");
  TapText("Bumbar");
  SeeText("IncorrectTimerText", "04:");
  EXPECT_EQ(CountOf("NextVideoButton") + CountOf("RetryQuestion"), 0);
  Screenshot("adquiz-cool-down");
  Tap("Back");
  See("BearNoPlay");
}

TEST_F(AdQuizJourney, AJackpotDuringAGiveawayGoesOnByItself) {
  Server.Control("giveaway", {{"multiplier", 2}});
  Server.PatchConfig({{"adQuizSeconds", 60}});
  Play("honey", "jackpot");
  SeeText("JackpotInfoText", "2kg");
  SeeText("GiveawayInfo", "x2");
  Screenshot("adquiz-jackpot");
  TapText("Šest");
  SeeText("VideoResultPopup/TokensText", "2kg");
  EXPECT_EQ(Tokens(), 2120);
}

TEST_F(AdQuizJourney, AReportedVideoIsNotOfferedAgain) {
  Play("bakery", "none");
  HoldVideo();
  TapControl("BtnAddToBlackList");
  See("AddToBlackList");
  Screenshot("adquiz-report");
  Tap("ConfirmReport");
  Tap("PlayVideo");
  SeeText("Trenutno nema novih snimaka.");
}

TEST_F(AdQuizJourney, AWideVideoAsksForLandscapeAndRestarts) {
  Play("juice", "none");
  HoldVideo();
  See("RotateInfo");
  TapControl("SoundButton");
  Screenshot("adquiz-rotate");
  const QSize portrait = Window().size();
  Resize(portrait.transposed());
  SeeNo("RotateInfo");
  Tap("VideoSurface");
  Screenshot("adquiz-landscape");

  VideoPlayer::Instance().Play();
  Await("the middle", [] { return VideoPlayer::Instance().Position() > 2s; });
  VideoPlayer::Instance().Pause();
  TapControl("Replay");
  Await("the start", [] { return VideoPlayer::Instance().Position() < 2s; });
  See("answer_*");
  Screenshot("adquiz-landscape-question");
}

TEST_F(AdQuizJourney, AVideoThatCannotBePlayedEndsInAPopup) {
  PlayFrom(Server.Url() + "/media/missing.mp4");
  See("Popup_error_video_popup");
  Screenshot("adquiz-error");
  Tap("OneButton");
  See("PlayVideo");
}

TEST_F(AdQuizJourney, AVideoThatNeverComesCanBeLeft) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  PlayFrom(QString("http://127.0.0.1:%1/clip.mp4").arg(silent.serverPort()));
  See("LoaderHolder");
  Screenshot("adquiz-buffering");
  Tap("Exit");
  See("PlayVideo");
}

TEST_F(AdQuizJourney, AStreamThatRunsDryShowsTheSpinnerAndGoesOn) {
  QFile file(SourcePath("devserver/media/bakery.mp4"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray clip = file.readAll();
  QTcpServer slow;
  ASSERT_TRUE(slow.listen(QHostAddress::LocalHost));
  PlayFrom(QString("http://127.0.0.1:%1/clip.mp4").arg(slow.serverPort()));
  Await("the request", [&slow] { return slow.hasPendingConnections(); });
  QTcpSocket& stream = *slow.nextPendingConnection();
  stream.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(clip.size()) + "\r\n\r\n");
  stream.write(clip.left(clip.size() / 2));
  SeeNo("LoaderHolder");
  See("LoaderHolder");
  stream.write(clip.mid(clip.size() / 2));
  Await("the end of the video", [this] { return Server.Count("GET /ad-quizzes/*/questions/next") == 1; });
}

// A video with sound that fails by itself while the server hangs leaves its sound on the server: it ends in the popup
// without holding the window.
TEST_F(AdQuizJourney, AVideoThatBreaksWhileTheSoundServerHangsEndsInThePopup) {
  SKIP_WITHOUT_SOUND_SERVER();
  SoundServer sound;
  QFile file(SourcePath("devserver/media/bakery.mp4"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray clip = file.readAll();
  // Half the clip from its start, and all that is asked for after it, until the clip breaks: then none.
  RawHttpServer media;
  bool isBroken = false;
  QPointer<QTcpSocket> first;
  media.OnRequest = [&](const RawHttpServer::Request& request) {
    const qint64 from = request.Headers.value("range").mid(sizeof "bytes=" - 1).split('-')[0].toLongLong();
    const QByteArray size = QByteArray::number(clip.size());
    if (isBroken) {
      request.Reply({}, 404);
    } else if (from == 0) {
      first = request.Socket;
      request.Socket->write("HTTP/1.1 200 OK\r\nAccept-Ranges: bytes\r\nContent-Length: " + size + "\r\n\r\n" +
                            clip.first(clip.size() / 2));
    } else {
      request.Reply(clip.sliced(from), 206,
                    "Content-Range: bytes " + QByteArray::number(from) + '-' + QByteArray::number(clip.size() - 1) +
                        '/' + size + "\r\n");
    }
  };
  PlayFrom(media.Url() + "/clip.mp4");
  AwaitTheVideosSound(sound);
  Await("the video to play", [] { return VideoPlayer::Instance().Position() > 200ms; });
  const LongestStall stall;
  sound.Hang();
  isBroken = true;
  first->abort();
  See("Popup_error_video_popup");
  Tap("OneButton");
  See("PlayVideo");
  EXPECT_LT(stall.Longest(), 1s);
  sound.Wake();
}
