#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>

#include "platform/Service.h"
#include "platform/Time.h"

// Streams one video at a time. Without one, every command does nothing and every measure is zero.
class VideoPlayer : public QObject, public Service<VideoPlayer> {
  Q_OBJECT

 public:
  enum class Event { Started, Stalled, Unstalled, Finished, Error };

  // The video sink of the item that draws the picture, for as long as that lives.
  virtual void SetOutput(QObject* sink) = 0;

  // Plays in place of the video before: at once, or within a second where the device settles its sound first.
  virtual void Open(const QUrl& url) = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Rewind() = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual void Close() = 0;

  virtual Duration Length() const = 0;
  virtual Duration Position() const = 0;
  virtual QSize VideoSize() const = 0;

 signals:
  // Never from inside a command, and never about a video that has been closed.
  void OnEvent(VideoPlayer::Event event);
};
