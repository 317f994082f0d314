#pragma once

#include <QSize>
#include <functional>
#include <memory>

#include "support/DevServer.h"

class QQuickItem;
class QQuickWindow;

// Clicks through the real program in its real window against a local server. Items are named by a path of object names,
// such as "QuizTile/Subtitle" or "answer_*", and looked for on the screen on top. Each step waits for what it needs,
// and saves a screenshot and throws if that never comes.
//
// TOVRIK_WINDOW=360x640 gives the window that size.
class Driver {
 public:
  explicit Driver(const QJsonObject& serverSettings = {}, QString failureScreenshot = "failed/latest");
  virtual ~Driver();

  // Starts the program, again if it runs already: signed out, or with that user's token.
  void Launch(const QString& username = {});
  void Quit();

  QQuickItem& See(const QString& path, Duration limit = 30s);
  void SeeText(const QString& text, Duration limit = 30s);
  // Waits until the item's text holds this.
  void SeeText(const QString& path, const QString& text, Duration limit = 30s);
  void SeeNo(const QString& path);
  // Right now, without waiting.
  int CountOf(const QString& path) const;
  QString TextOf(const QString& path);
  void Await(const QString& what, const std::function<bool()>& condition, Duration limit = 30s);

  // Scrolls the item into view and clicks it, this many times within one frame.
  void Tap(const QString& path, int times = 1);
  // The same for the button that has this text.
  void TapText(const QString& text);
  // Replaces the text of an input.
  void Type(const QString& path, const QString& text);
  // The same for the input that has the focus.
  void TypeOver(const QString& text);
  void Press(Qt::Key key);
  void PullPastEnd(const QString& listPath);
  void Resize(QSize size);
  // As when the window is minimised for this long.
  void SendToBackground(Duration span);

  // Whether no screen is coming in or going out.
  bool IsStill() const;
  // Waits until then.
  void Settle();
  // Saves build/screenshots/<name>.png.
  bool Save(const QString& name) const;

  QQuickWindow& Window() const;
  // What the program asked the system's browser to open.
  QStringList OpenedUrls() const;

  DevServer Server;
  // What the next Launch puts on the app's command line beside its configuration, such as "--no-sandbox".
  QStringList Options;

 private:
  struct Program;

  void Click(const QString& what, const std::function<QList<QQuickItem*>()>& candidates, int times);

  QString _failureScreenshot;
  std::unique_ptr<Program> _program;
};
