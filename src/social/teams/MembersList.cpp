/*
 * Loads the team's members page by page and turns each into a row with points and the time left on
 * an award limit. While a presented row has a limit in its last hour, a one-second timer refreshes
 * the list, and each refresh decides through Present whether another tick is needed. LimitKey and
 * LimitLeft both rely on HasGameweekLimit, so the text and the time speak of the same limit.
 */
#include "social/teams/MembersList.h"

#include "backend/model/NetworkTime.h"
#include "platform/Clock.h"
#include "shell/app/App.h"
#include "social/teams/MyTeam.h"

namespace Scripts::Teams {

namespace {

Observable<std::vector<Model::TeamMember>> FetchMembers(int page) {
  return Api::Instance().TeamsMembers(page, kPageSize).Map([page](Model::TeamMembers answer) {
    // Points that belong to no listed member are gathered in one extra row. It is added to the
    // first page alone, so it appears once, and it is left out when both sums are zero.
    if (page == 1 && (answer.UnknownMemberGameweekPoints > 0 || answer.UnknownMemberSeasonPoints > 0)) {
      answer.Members.push_back({.GameweekPoints = answer.UnknownMemberGameweekPoints,
                                .SeasonPoints = answer.UnknownMemberSeasonPoints,
                                .IsOtherMemberInfo = true});
    }
    return answer.Members;
  });
}

bool HasGameweekLimit(const Model::TeamMember& member) {
  return member.GameweekAwardLimitExpiryDate > NetworkTime::Now();
}

// The gameweek's limit wins over the season's.
QString LimitKey(const QString& key, const Model::TeamMember& member) {
  return HasGameweekLimit(member) ? key : key + "_season";
}

// With a gameweek limit that ends in 10 minutes the result is 10 minutes, even if the season's
// limit lasts 2 days. Once the gameweek's has passed, the season's 2 days count. If both have
// passed the result is zero or less, which Present takes as no limit.
Duration LimitLeft(const Model::TeamMember& member) {
  const Instant expiry =
      HasGameweekLimit(member) ? member.GameweekAwardLimitExpiryDate : member.SeasonAwardLimitExpiryDate;
  return expiry - NetworkTime::Now();
}

}  // namespace

MembersList::MembersList()
    : PagedList(FetchMembers, [this](const Model::TeamMember& member, int index) { return Present(member, index); }) {}

void MembersList::Clear() {
  // The flag must be reset along with the timer. If it stayed true after the timer was disposed,
  // Present would never start another.
  _nextSecond.Dispose();
  _isCounting = false;
  PagedList::Clear();
}

QVariantMap MembersList::Present(const Model::TeamMember& member, int index) {
  const Duration left = LimitLeft(member);
  const bool isLimited = left > Duration::zero();
  // Only rows on screen are presented, so the ticks go on for just as long as one of those counts down.
  if (isLimited && left < 1h && !std::exchange(_isCounting, true)) {
    // Several rows may be counting down in one refresh, but the first sets the flag and starts the
    // only timer. The callback clears the flag before Refresh, so that the rows presented then can
    // start the next tick. A row with 59 minutes left starts one, a row with 2 hours left does
    // not.
    _nextSecond = Clock::Instance().After(1s, [this] {
      _isCounting = false;
      Refresh();
    });
  }

  const bool isOwner = member.Role == Model::TeamRoleType::OWNER;
  // A member without a user is shown as "-", unless it is the extra row, which has its own title.
  const Model::User user = member.User.value_or(Model::User{.Username = "-"});
  const QString limitKey = LimitKey("team_member_list_item_award_limit_text", member);
  return {
      {"place", QString::number(index + 1)},
      {"username",
       member.IsOtherMemberInfo ? App::T("team_member_list_item_unknown", "Ostali članovi") : user.Username},
      {"avatarUrl", user.AvatarUrl},
      {"isOwner", isOwner},
      {"isMe", IsMe(member.User)},
      {"isRemovable", member.User && !isOwner && !member.Active},
      {"points", App::ToEngineeringNotation(static_cast<double>(member.GameweekPoints), false)},
      {"seasonPoints", App::ToEngineeringNotation(static_cast<double>(member.SeasonPoints), false)},
      {"hasGameweekLimit", HasGameweekLimit(member)},
      {"limit", isLimited ? App::T(limitKey, "", {{"time", FormatTimeWithDays(left)}}) : ""},
  };
}

void MembersList::AwardLimitReachInfo_OnClick(int index) const {
  const auto* member = At(index);
  if (member == nullptr) return;
  Popup::Instance().Notice(
      {.Key = "team_member_list_item_award_limit_popup",
       .Title = App::T("team_member_list_item_award_limit_popup_title", "Info"),
       .Text = App::T(LimitKey("team_member_list_item_award_limit_popup_text", *member),
                      "Zbog dostizanja ograničenja broja nagrada igrač trenutno ne osvaja bodove za svoj tim."),
       .Status = PopupStatus::Info});
}

}  // namespace Scripts::Teams
