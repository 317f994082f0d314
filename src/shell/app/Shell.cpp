#include "shell/app/Shell.h"

#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/app/SceneLoader.h"
#include "shell/ui/ConnectionErrorPopup.h"
#include "shell/ui/LoaderPopup.h"
#include "shell/ui/Popup.h"

QString Shell::AppVersion() const { return App::Version(); }

QString Shell::LoadedLanguage() const { return Localization::Instance().LoadedLaguage(); }

QString Shell::SocketUrl() const { return App::Instance().ApiConfig().SocketIOBroadcasterUrl; }

QString Shell::Translate(const QString& key, const QString& fallback) const { return App::T(key, fallback); }

void Shell::OpenNotice(const Notice& notice) {
  Popup::Instance().Notice({.Key = notice.Key,
                            .Title = notice.Title,
                            .Text = notice.Text,
                            .OneButtonText = notice.ButtonText,
                            .Status = notice.Kind == NoticeKind::Error     ? PopupStatus::Error
                                      : notice.Kind == NoticeKind::Warning ? PopupStatus::Warning
                                                                           : PopupStatus::Info,
                            .OneActionButton = notice.OnButton});
}

void Shell::OpenLoader() { LoaderPopup::Instance().Open(); }

void Shell::CloseLoader() { LoaderPopup::Instance().Close(); }

void Shell::OpenConnectionError() { ConnectionErrorPopup::Instance().Open(); }

void Shell::CloseConnectionError() {
  // Until the app has its configuration only a restart goes on, so nothing else that goes well may hide the way to it.
  const App* app = App::Find();
  if (app != nullptr && !app->HasApiConfig()) return;
  ConnectionErrorPopup::Instance().Close();
}

void Shell::RecordEvent(const QString& name, const QString& parameter, qint64 value) {
  AnalyticsManager::Event(name, parameter, value);
}

void Shell::LoadScene(const QString& name) { SceneLoader::Instance().LoadScene(name); }
