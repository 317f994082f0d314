/*
 * Steps a quiz through its questions, once in the whole app and once in a window with a single
 * text, and reports how long each question took to appear. Stopwatch serves both: it notes when a
 * socket event arrives, OnQuestion keeps that moment if the event brought a question, and the next
 * complete frame ends the time. Whoever uses it must have joined the quiz's room and arranged for
 * OnQuestion to be called before TimeQuiz starts stepping the server.
 */
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QQmlApplicationEngine>

#include "FirstFrame.h"
#include "backend/realtime/ApiSocketIO.h"
#include "platform/desktop/SocketIoClient.h"
#include "platform/desktop/SystemClock.h"
#include "support/Testing.h"
#include "support/window/Driver.h"
#include "support/window/Items.h"
#include "trials/Trials.h"

namespace {

constexpr int kQuestions = 4;
// Longer than any fade, as the pauses of a real quiz are.
constexpr Duration kPause = 600ms;

QJsonObject Settings() { return {{"quizManual", true}, {"quizQuestionCount", kQuestions}, {"quizAnswerMs", 60'000}}; }

QString ScheduleQuiz(const DevServer& server) {
  return "trivia-quiz:" + QString::number(server.Control("quiz").toInteger());
}

// Times a question from the moment that its socket can be read to the end of the next frame.
class Stopwatch : public QObject {
 public:
  Stopwatch(QQuickWindow& window, const DevServer& server) : _window(window), _server(server) {
    // A filter on the application sees the events of all objects on the main thread before they
    // do, so the stopwatch needs no access to the socket.
    QCoreApplication::instance()->installEventFilter(this);
  }

  // While the event is being handled.
  void OnQuestion() { _sinceQuestion = _sinceReadable; }

  std::vector<double> TimeQuiz() {
    std::vector<double> milliseconds;
    for (int ordinal = 0; ordinal < kQuestions; ++ordinal) {
      // The intro and the pause come before the clock matters, so that the fades they start are
      // over when the question arrives.
      Step("intro");
      Rest(kPause);
      milliseconds.push_back(TimeQuestion());
      Rest(kPause / 2);
    }
    return milliseconds;
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    // Starts again with every socket event, so it holds the start of the one being handled.
    // Returning false passes the event on to its receiver.
    if (event->type() == QEvent::SockAct) _sinceReadable.start();
    return false;
  }

  QJsonValue Step(const QString& to) const { return _server.Control("quizStep", {{"to", to}}); }

  double TimeQuestion() {
    double milliseconds = 0;
    QEventLoop loop;
    // Otherwise the time of the previous question would meet the condition below, and a frame
    // without the new question would be timed.
    _sinceQuestion.invalidate();
    // The loop is the owner of the connections, so they end with this call and do not pile up from
    // question to question.
    OnFirstFrame(
        _window, loop, [this] { return _sinceQuestion.isValid(); },
        [&] {
          milliseconds = static_cast<double>(_sinceQuestion.nsecsElapsed()) / 1e6;
          // The action may run on the drawing thread. The quit is then queued for the loop's own
          // thread, after milliseconds has been written.
          QMetaObject::invokeMethod(&loop, &QEventLoop::quit);
        });
    const QString text = Step("question")["text"].toString();
    loop.exec();
    if (!IsInFullView(text)) throw std::runtime_error("The frame that was timed did not show the question");
    return milliseconds;
  }

  // Holds only if there is exactly one label, it has this text, and neither it nor any ancestor is
  // see-through: an opaque label on a page at opacity 0.5 does not count.
  bool IsInFullView(const QString& text) const {
    const auto labels = FindItems(*_window.contentItem(), "QuestionText");
    if (labels.size() != 1 || TextOfItem(*labels.first()) != text) return false;
    for (const QQuickItem* item = labels.first(); item != nullptr; item = item->parentItem()) {
      if (item->opacity() < 1) return false;
    }
    return true;
  }

  QQuickWindow& _window;
  const DevServer& _server;
  QElapsedTimer _sinceReadable;
  QElapsedTimer _sinceQuestion;
};

}  // namespace

void PlayQuiz() {
  Driver app(Settings());
  const QString room = ScheduleQuiz(app.Server);
  app.Launch("medena_mila");
  for (const char* button : {"Nav_QUIZ", "QuizTile", "Apply"}) app.Tap(button);
  app.See("HolderApplied");
  // The steps are sent to the quiz's room, so the timing must not begin before the server lists
  // the app there.
  app.Await("the quiz's room", [&] { return app.Server.Rooms().contains(room); });

  Stopwatch stopwatch(app.Window(), app.Server);
  QObject::connect(&ApiSocketIO::Instance(), &ApiSocketIO::OnQuizQuestion, &stopwatch, &Stopwatch::OnQuestion);
  Report(stopwatch.TimeQuiz());
}

void WatchQuizInBareWindow() {
  const DevServer server(Settings());
  const QString room = ScheduleQuiz(server);
  // It has drawn a text before, or its first question would be an easy one to match.
  QQmlApplicationEngine engine;
  engine.loadData(R"(import QtQuick
                     Window {
                       width: 390; height: 844; visible: true
                       Text { objectName: "QuestionText"; width: 390; wrapMode: Text.Wrap; text: "Uskoro" }
                     })");
  auto& window = *qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
  auto* label = window.findChild<QObject*>("QuestionText");

  Stopwatch stopwatch(window, server);
  SystemClock clock;
  SocketIoClient socket;
  QObject::connect(&socket, &SocketClient::Connected, [&] { socket.Emit("join", {{"room", room}}); });
  QObject::connect(&socket, &SocketClient::Received, [&](const QString& event, const QByteArray& json) {
    if (event != "TRIVIA_QUIZ_NEW_QUESTION") return;
    label->setProperty("text", QJsonDocument::fromJson(json)["question"]["text"].toString());
    // Must be called from within this handler, as it copies the start of the latest socket event.
    // The label is set first, so its cost falls into the time.
    stopwatch.OnQuestion();
  });
  socket.Open(server.SocketUrl());
  if (!WaitUntil([&] { return server.Rooms().contains(room); })) throw std::runtime_error("The room was not joined");
  Report(stopwatch.TimeQuiz());
}
