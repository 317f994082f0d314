#pragma once

#include "shell/app/App.h"
#include "shell/ui/ViewState.h"

// Gives a link button the address of a page of the web portal.
class Portal : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE QString url(const QString& path) const { return App::Instance().Config.PortalUrl + path; }
};
