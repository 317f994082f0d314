#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <optional>
#include <thread>

#include "platform/desktop/AudioMixer.h"
#include "platform/desktop/QtAudioOutput.h"
#include "support/LogCapture.h"
#include "support/SoundServer.h"
#include "support/Testing.h"

namespace {

using Repeat = AudioOutput::Repeat;
using testing::ElementsAre;

struct AudioOutputTest : testing::Test {
  QUrl Clip(const QString& name, const QList<qint16>& samples) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream stream(&file);
    stream.setByteOrder(QDataStream::LittleEndian);
    // A chunk of odd length, with its padding, comes before the samples.
    file.write("RIFF....WAVEnote");
    stream << quint32{1} << quint16{0};
    file.write("data");
    stream << static_cast<quint32>(2 * samples.size());
    for (const qint16 sample : samples) stream << sample;
    return QUrl::fromLocalFile(file.fileName());
  }

  std::vector<qint16> Hear(int count) {
    std::vector<qint16> samples(count);
    mixer.Mix(samples);
    return samples;
  }

  QTemporaryDir folder;
  AudioMixer mixer;
};

TEST_F(AudioOutputTest, MixesLoopsRestartsAndNeverWrapsAround) {
  const QUrl music = Clip("music", {100, 200, 300});
  const QUrl effect = Clip("effect", {32767, 1});
  mixer.Play(music, 0.5, Repeat::Loop);
  mixer.Play(effect, 1, Repeat::Once);
  EXPECT_THAT(Hear(1), ElementsAre(32767));
  mixer.Play(effect, 1, Repeat::Once);
  EXPECT_THAT(Hear(4), ElementsAre(32767, 151, 50, 100));

  mixer.SetVolume(music, 0);
  EXPECT_THAT(Hear(1), ElementsAre(0));
  mixer.SetVolume(music, 1);
  EXPECT_THAT(Hear(1), ElementsAre(100));

  mixer.Stop(music);
  mixer.Play(Clip("empty", {}), 1, Repeat::Loop);
  mixer.Play(QUrl("qrc:/missing.wav"), 1, Repeat::Loop);
  EXPECT_THAT(Hear(2), ElementsAre(0, 0));
}

TEST_F(AudioOutputTest, WithoutADeviceItCarriesOnQuietly) {
  const LogCapture log;
  {
    SoundProbe sound;
    QtAudioOutput output(sound);
    for (int play = 0; play < 50; ++play) output.Play(Clip("effect", {1}), 1, Repeat::Once);
  }
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

// The effects' stream comes back within a few seconds of the next sound once the server answers again: one restarted
// at once, one away longer than Qt's own sound devices wait for it, and one silent at first.
TEST_F(AudioOutputTest, TheEffectsComeBackWithTheServer) {
  SKIP_WITHOUT_SOUND_SERVER();
  // How long the server is away after the effects were heard; none for one that is silent at first.
  for (const std::optional<Duration> away :
       {std::optional<Duration>(0s), std::optional<Duration>(6s), std::optional<Duration>()}) {
    SCOPED_TRACE(away ? QString("away %1 s").arg(TotalSeconds(*away)).toStdString() : "silent at first");
    SoundServer server;
    if (!away) server.Hang();
    SoundProbe sound;
    QtAudioOutput output(sound);
    const QUrl music = Clip("music", QList<qint16>(100, 1));
    const auto heard = [&] {
      for (const QDeadlineTimer deadline(7s); !deadline.hasExpired(); QThread::msleep(200)) {
        output.Play(music, 1, Repeat::Loop);
        if (server.Streams(SoundServer::Of::Effects) > 0) return true;
      }
      return false;
    };
    if (away) {
      ASSERT_TRUE(heard());
      server.End();
      std::this_thread::sleep_for(*away);
      server.Start();
    } else {
      output.Play(music, 1, Repeat::Loop);
      QThread::sleep(2);
      server.Wake();
    }
    EXPECT_TRUE(heard());
  }
}

}  // namespace
