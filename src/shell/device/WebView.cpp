/*
 * Adds the app marker to an address and shows the page, or the reason why the engine will not run.
 * Both refusal texts are set anew on each opening, before the screen is shown.
 */
#include "shell/device/WebView.h"

#include "backend/rest/Redact.h"
#include "platform/Device.h"
#include "shell/text/Formats.h"

namespace {

// The marker goes in front of the fragment, as text after "#" is not part of the query:
// "page?id=7#top" becomes "page?id=7&app=true#top".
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
  const bool refused = Device::Instance().WebEngineRefuses();
  if (refused) qWarning() << "WebView: the browser engine refuses to run as root with its sandbox";
  RefusalTitle = refused ? Formats::T("web_view_refused_title", "The page cannot be opened") : QString();
  Refusal = refused ? Formats::T("web_view_refused_text",
                                 "The app runs as root (the administrator), and the browser that shows pages "
                                 "refuses to work as root with its protection, the sandbox. For pages to open, "
                                 "start the app as an ordinary user, or start it with the option --no-sandbox.")
                    : QString();
  Show();
}
