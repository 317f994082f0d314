#include "shell/device/WebView.h"

#include "backend/rest/Redact.h"

namespace {

QString WithAppMarker(const QString& url) {
  const QString address = url.section('#', 0, 0);
  if (address.contains("app=true")) return url;
  return address + (address.contains('?') ? '&' : '?') + "app=true" + url.mid(address.size());
}

}  // namespace

void WebView::Open(const QString& url) {
  const QString marked = WithAppMarker(url);
  qInfo().noquote() << "WebView Open" << Redact::Uri(QUrl(marked));
  Url = QUrl(marked);
  Show();
}
