/*
 * Puts itself in front of the current Qt message handler, keeps a shortened copy of each message
 * and passes the full one on. Open copies the kept lines into the view's rows.
 */
#include "shell/app/LogViewer.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace {

// Together with the length limit this bounds the store to 300 * 600 = 180000 characters.
constexpr size_t kKeptLines = 300;
constexpr qsizetype kLongestLine = 600;

// Any thread may log, also while the viewer ends, so these do not belong to it.
std::mutex keptMutex;
std::deque<LogViewer::Line> keptLines;
std::atomic<QtMessageHandler> nextHandler = nullptr;

void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  {
    const std::scoped_lock lock(keptMutex);
    keptLines.push_front({type, text.left(kLongestLine)});
    if (keptLines.size() > kKeptLines) keptLines.pop_back();
  }
  // Called after the lock is released, so that a slow handler does not hold up other threads that
  // log.
  if (const QtMessageHandler next = nextHandler) next(type, context, text);
}

QVariantMap PresentLine(const LogViewer::Line& line, int) {
  return {{"text", line.Text}, {"isProblem", line.Type == QtWarningMsg || line.Type == QtCriticalMsg}};
}

}  // namespace

LogViewer::LogViewer() : Screen("App/LogViewerView", Look::Page, Layer::Log), Lines(PresentLine) {
  nextHandler = qInstallMessageHandler(Keep);
}

LogViewer::~LogViewer() { qInstallMessageHandler(nextHandler); }

void LogViewer::Open() {
  std::unique_lock lock(keptMutex);
  std::vector<Line> lines(keptLines.begin(), keptLines.end());
  // Released before the rows change: a message logged by this thread during Set would enter Keep
  // and wait for a lock the thread itself holds.
  lock.unlock();
  Lines.Set(std::move(lines));
  Show();
}
