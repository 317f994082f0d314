#pragma once

#include "backend/api/Api.h"
#include "shell/text/Localization.h"
#include "shell/ui/Popup.h"

namespace Scripts::Teams {

inline constexpr int kPageSize = 20;

// Null without a team or a user. It lasts until the user is loaded again.
const Model::Team* MyTeam();
bool IsOwner();
bool IsMe(const std::optional<Model::User>& user);

// For the text of a popup, which reads markup.
TextParams NameParam(const QString& teamName);
// Adds what the confirmations of creating and joining a team have in common, and asks.
void ConfirmTeamChoice(PopupObj question, const QObject* owner);

// What a TeamChoiceRow shows.
QVariantMap PresentTeam(const Model::Team& team, int index);

}  // namespace Scripts::Teams
