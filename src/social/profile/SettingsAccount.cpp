// The actions of the settings that take effect at once, each after a confirmation.
#include "backend/api/Api.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/ui/Popup.h"
#include "social/profile/Settings.h"

namespace Scripts::Profile {
namespace {

// The dialog stays open over the action, which closes it once it has succeeded.
void AskFirst(PopupObj question, const QObject* owner) {
  // Fills in what the confirmations share and overwrites these fields if the caller has set them.
  // The caller gives the key, the texts and the action of the top button.
  question.Status = PopupStatus::Warning;
  question.TopButtonText = App::T("base_btn_ok", "OK");
  question.BottomButtonText = App::T("base_btn_cancel", "Odustani");
  question.BottomActionButton = [] { Popup::Instance().Close(); };
  Popup::Instance().Open(question, owner);
}

// The last step of both logging out and deleting the account. The event is logged and the dialog
// closed before LogOut ends the session.
void EndSession(const QString& event) {
  AnalyticsManager::Event(event);
  Popup::Instance().Close();
  App::LogOut();
}

}  // namespace

QString Settings::FormatTime(Duration span) {
  // A negative span counts as 0 and is written as 0 seconds; fractions of a second are dropped.
  const qint64 seconds = std::max<qint64>(0, span / 1s);
  const std::array<std::pair<qint64, const char*>, 4> parts{{{seconds / 86400, "time_d"},
                                                             {seconds / 3600 % 24, "time_h"},
                                                             {seconds / 60 % 60, "time_m"},
                                                             {seconds % 60, "time_s"}}};
  const auto write = [&parts](size_t unit) { return QString::number(parts[unit].first) + App::T(parts[unit].second); };
  // Finds the largest unit above 0 and adds the one directly below it unless that is 0. 277200
  // seconds give "3d 5h", while 260400, three days and 20 minutes, give "3d" because the hours are
  // 0. The loop stops one short of the end so that unit + 1 stays in range, which leaves seconds
  // alone to the last return.
  for (size_t unit = 0; unit + 1 < parts.size(); ++unit) {
    if (parts[unit].first > 0) return parts[unit + 1].first > 0 ? write(unit) + " " + write(unit + 1) : write(unit);
  }
  return write(parts.size() - 1);
}

void Settings::ClearBlacklist_OnClick() {
  AnalyticsManager::Event("brisanje_liste_nepozeljnih_videa");
  const auto clear = [this] {
    // The event, the flag and the closing wait for success, so after a failure the list can still
    // be cleared. Render sets the flag to true again at the next load.
    _confirmed.Send(Api::Instance().AdQuizResetBlacklist(), [this] {
      AnalyticsManager::Event("brisanje_liste_nepozeljnih_videa_confirm");
      ClearBlacklist = false;
      Popup::Instance().Close();
    });
  };
  AskFirst({.Key = "clear_blacklist_popup",
            .Title = App::T("clear_blacklist_popup_title", "POTVRDA"),
            .Text = App::T("clear_blacklist_popup_sub_text", "Želite da obrište listu nepoželjnih reklama?"),
            .TopActionButton = clear},
           this);
}

void Settings::Logout_OnClick() {
  AnalyticsManager::Event("log_out");
  // Confirming ends the session directly, without a call through _confirmed to wait for.
  AskFirst({.Key = "logout_popup",
            .Title = App::T("logout_popup_title", "Potvrdi"),
            .Text = App::T("logout_popup_text", "Da li ste sigurni da želite da se odjavite?"),
            .TopActionButton = [] { EndSession("log_out_confirm"); }},
           this);
}

void Settings::DeleteAccount_OnClick() {
  AnalyticsManager::Event("brisanje_naloga");
  const auto remove = [this] {
    // The session ends only after the deletion call has succeeded; until then the user stays
    // signed in and the dialog open.
    _confirmed.Send(Api::Instance().DeleteAccount(), [] { EndSession("brisanje_naloga_confirm"); });
  };
  // The configured delay is passed to the text as its time parameter: 72 hours become "3d".
  AskFirst({.Key = "delete_account_popup",
            .Title = App::T("delete_account_title", "Brisanje naloga"),
            .Text = App::T("delete_account_text",
                           "Ukoliko se u naredna tri dana ponovo ne ulogujete Vaš nalog će biti trajno obrisan. "
                           "Da li ste sigurni da želite da se obrišete vaš nalog?",
                           {{"time", FormatTime(App::Instance().ApiConfig().UserDeletionDelay)}}),
            .TopActionButton = remove},
           this);
}

}  // namespace Scripts::Profile
