/*
 * Declares the records around teams, competition periods, family transfers, referrals, support and
 * news. They hold data without logic and are filled by the decoder in Json.h, with users and teams
 * nested from User.h. A nested user or team that is absent or null leaves its optional empty, so
 * test it before use. An absent date stays kEarliest, while a null one makes decoding fail.
 */
#pragma once

#include "backend/model/User.h"

namespace Scripts::Model {

// Team is qualified with Model:: because a member has that name. User needs no prefix here, since
// no member is called so.
struct TeamRequest {
  WIRE(qint64, Id, "id")
  WIRE(std::optional<Model::Team>, Team, "team")
  WIRE(std::optional<User>, Applicant, "applicant")
  WIRE(Instant, Date, "date")
};

// IsOtherMemberInfo has no WIRE, so decoding leaves it false. Code that adds the extra row has to
// set it.
struct TeamMember {
  WIRE(std::optional<Model::User>, User, "user")
  WIRE(TeamRoleType, Role, "role")
  WIRE(qint64, GameweekPoints, "gameweekPoints")
  WIRE(qint64, SeasonPoints, "seasonPoints")
  WIRE(bool, Active, "active")
  WIRE(Instant, GameweekAwardLimitExpiryDate, "gameweekAwardLimitExpiryDate")
  WIRE(Instant, SeasonAwardLimitExpiryDate, "seasonAwardLimitExpiryDate")

  // Marks the extra row that stands for members who are no longer listed.
  bool IsOtherMemberInfo = false;
};

// The two sums are the points of members who are no longer listed.
struct TeamMembers {
  // Null entries are skipped in decoding, so the list can be shorter than the one sent.
  WIRE(std::vector<TeamMember>, Members, "members")
  WIRE(qint64, UnknownMemberGameweekPoints, "unknownMemberGameweekPoints")
  WIRE(qint64, UnknownMemberSeasonPoints, "unknownMemberSeasonPoints")
};

struct TeamInvitation {
  WIRE(qint64, Id, "id")
  WIRE(std::optional<Model::Team>, Team, "team")
  WIRE(std::optional<User>, Invitee, "invitee")
  WIRE(Instant, Date, "date")
};

struct TeamMessage {
  WIRE(qint64, Id, "id")
  WIRE(std::optional<Model::User>, User, "user")
  WIRE(QString, Text, "text")
  WIRE(Instant, Date, "date")
};

// Decoding keeps the order of the server's array and does not sort by Ordinal.
struct TeamPredefinedMessage {
  WIRE(qint64, Id, "id")
  WIRE(QString, Text, "text")
  WIRE(int, Ordinal, "ordinal")
};

struct TeamRank {
  WIRE(qint64, Rank, "rank")
  WIRE(std::optional<Model::Team>, Team, "team")
  WIRE(qint64, Points, "points")
};

// UserTeamRank is decoded on its own and not looked up in AllTeamRanks, so it can name a team that
// the list does not contain.
struct TeamRanking {
  WIRE(std::optional<TeamRank>, UserTeamRank, "userTeamRank")
  WIRE(std::vector<TeamRank>, AllTeamRanks, "allTeamRanks")
};

// Null comes first and has the value 0, so PENDING is 1 and CONCLUDED is 4. A period without a
// status, or with an unknown one, reads as Null and not as PENDING.
WIRE_ENUM(CompetitionPeriodStatus, PENDING, IN_PROGRESS, COMPLETED, CONCLUDED)

struct CompetitionPeriod {
  WIRE(qint64, Id, "id")
  WIRE(Instant, StartDate, "startDate")
  WIRE(Instant, EndDate, "endDate")
  WIRE(CompetitionPeriodStatus, Status, "status")
};

using Gameweek = CompetitionPeriod;
using GameweekStatus = CompetitionPeriodStatus;
using Season = CompetitionPeriod;
using SeasonStatus = CompetitionPeriodStatus;

// Gameweek and Season are aliases of one type, so the compiler does not notice when the two are
// swapped.
struct CompetitionPeriods {
  WIRE(std::optional<Gameweek>, ActiveGameweek, "activeGameweek")
  WIRE(std::optional<Season>, ActiveSeason, "activeSeason")
};

struct FamilyInvitation {
  WIRE(qint64, Id, "id")
  WIRE(std::optional<User>, Manager, "manager")
  WIRE(std::optional<User>, Invitee, "invitee")
  WIRE(Instant, Date, "date")
};

// An unknown status decodes to Null, so code that switches on it needs a branch besides these
// three.
WIRE_ENUM(FamilyTransactionStatus, PROCESSING, APPROVED, REJECTED)

struct FamilyTransaction {
  WIRE(qint64, Id, "id")
  WIRE(std::optional<User>, Sender, "sender")
  WIRE(std::optional<User>, Recipient, "recipient")
  WIRE(int, Diamonds, "diamonds")
  WIRE(FamilyTransactionStatus, Status, "status")
  WIRE(Instant, DateTime, "dateTime")
};

// The sender pays Diamonds + Commission.
struct FamilyTransactionOption {
  // With Diamonds at 100 and Commission at 5, the sender's balance has to cover 105.
  WIRE(int, Diamonds, "diamonds")
  WIRE(int, Commission, "commission")
};

// The fraction of Profit is the progress towards the next token.
struct ReferralProfit {
  // At a Profit of 3.25, a quarter of the way to the next token is done.
  WIRE(std::optional<Model::User>, User, "user")
  WIRE(double, Profit, "profit")
};

struct ReferralProfitAllocation {
  WIRE(qint64, Amount, "amount")
  WIRE(std::vector<User>, Referrals, "referrals")
};

// An absent OfficialResponse reads as false, so the message then counts as not official.
struct SupportMessage {
  WIRE(qint64, Id, "id")
  WIRE(std::optional<Model::User>, User, "user")
  WIRE(QString, Text, "text")
  WIRE(bool, OfficialResponse, "officialResponse")
  WIRE(Instant, DateTime, "dateTime")
};

// A LastModifiedDate sent without a zone is read as UTC.
struct News {
  WIRE(qint64, Id, "id")
  WIRE(QString, Title, "title")
  WIRE(QString, Content, "content")
  WIRE(Instant, LastModifiedDate, "lastModifiedDate")
};

}  // namespace Scripts::Model
