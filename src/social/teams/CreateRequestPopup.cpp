/*
 * Lists teams that match a search term and sends a request to join the chosen one. Open shows the
 * page and runs a first search, and a chosen row leads through a confirmation to SendRequest.
 * After a successful request a notice appears and the page closes.
 */
#include "social/teams/CreateRequestPopup.h"

#include "shell/app/App.h"
#include "social/teams/MyTeam.h"

namespace Scripts::Teams {

// A search asks for the first page only, so teams beyond this count are found by narrowing the
// term.
constexpr int kMostTeams = 40;

CreateRequestPopup::CreateRequestPopup() : Screen("Teams/CreateRequestPopupView", Look::Page), List(PresentTeam) {}

void CreateRequestPopup::Open() {
  // A user who already has a team has nothing to ask for.
  if (MyTeam() != nullptr) return;
  Show();
  Search();
}

void CreateRequestPopup::Search() {
  const QString term = SearchInput.value().trimmed();
  // Only a null text is left out of the query.
  _call.Fill(List, Api::Instance().Teams(term.isEmpty() ? QString() : term, true, 1, kMostTeams));
}

void CreateRequestPopup::OnTeamSelect(int index) {
  // The pointer refers to a row of the list, which a new search may replace. The confirmation
  // therefore keeps the team's id and not the pointer.
  const auto* team = List.At(index);
  if (team == nullptr) return;
  ConfirmTeamChoice({.Key = "team_request_confirm_popup",
                     .Title = App::T("team_request_confirm_popup_title", "POTVRDA"),
                     .Text = App::T("team_request_confirm_popup_text", R"(Želite da pristupite timu ":name"?)",
                                    NameParam(team->Name)),
                     .TopButtonText = App::T("team_request_confirm_popup_confirm_btn", "POTVRDI"),
                     .TopActionButton = [this, id = team->Id] { SendRequest(id); }},
                    this);
}

void CreateRequestPopup::SendRequest(qint64 teamId) {
  _call.Send(Api::Instance().TeamsCreateRequest(teamId), [this] {
    Popup::Instance().Notice({.Key = "team_request_send",
                              .Title = App::T("team_request_send_popup_title", "Info"),
                              .Text = App::T("team_request_send_popup_text", "Request is sent"),
                              .Status = PopupStatus::Warning});
    Close();
  });
}

}  // namespace Scripts::Teams
