#pragma once

#include "platform/Service.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screen.h"

// Keeps the latest lines of the log and shows them, newest first. It exists only outside PRODUCTION.
class LogViewer : public Screen, public Service<LogViewer> {
  Q_OBJECT
  QML_SCREEN
  VIEW_PART(RowModel, Lines)

 public:
  struct Line {
    QtMsgType Type;
    QString Text;
  };

  LogViewer();
  ~LogViewer() override;

  // Also shows what has been logged since, when it is open.
  Q_INVOKABLE void Open();

  Rows<Line> Lines;

 private:
  void OnHidden() override { Lines.Clear(); }
};
