#pragma once

#include "shell/ui/Screen.h"
#include "shell/ui/ViewServices.h"

// A page shown inside the app. The browser engine is loaded when the first one opens, unless it would refuse: the view
// then says why in the page's place, since the engine ends the whole app in refusing.
class WebView : public Screen, public IWebView, public Service<WebView> {
  Q_OBJECT
  QML_NAMED_ELEMENT(WebPage)
  QML_UNCREATABLE("Owned by C++")
  VIEW_STATE(QUrl, Url)
  // Empty while pages can be shown.
  VIEW_STATE(QString, RefusalTitle)
  VIEW_STATE(QString, Refusal)

 public:
  using Service<WebView>::Instance;
  using Service<WebView>::Find;

  WebView() : Screen("Device/WebPageView", Look::Page, Layer::Web) { MakeAbrupt(); }

  void Open(const QString& url) override;
};
