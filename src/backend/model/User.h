/*
 * Declares the user, the team and their settings, limits and roles, on which the quiz and social
 * records build. The decoder in Json.h fills them member by member. What the server leaves out
 * keeps its default, so 0, false or Null may mean "not sent" as well as the value itself.
 */
#pragma once

#include "backend/model/Wire.h"

namespace Scripts::Model {

// An enumerator's value is also its place in the list of names, so none may be given an explicit
// value. The list is split at a comma and a space, so keep the space after each comma.
WIRE_ENUM(Gender, MALE, FEMALE)
WIRE_ENUM(State, UNREGISTERED, NORMAL)
WIRE_ENUM(TeamRoleType, OWNER, MEMBER)
WIRE_ENUM(FamilyRole, MANAGER, MEMBER)
WIRE_ENUM(UserProfilingStatus, PENDING, ACCEPTED, REJECTED)

// Token is the secret that names the team's chat room.
struct Team {
  // ApiSocketIO joins the room "team-chat:" plus Token and treats an empty Token as no room. Keep
  // it out of logs.
  WIRE(qint64, Id, "id")
  WIRE(QString, Token, "token")
  WIRE(QString, Name, "name")
  WIRE(int, MemberCount, "memberCount")
  WIRE(int, MemberCountLimit, "memberCountLimit")
  WIRE(qint64, ActiveGameweekPoints, "activeGameweekPoints")
  WIRE(qint64, ActiveSeasonPoints, "activeSeasonPoints")
};

// Playing is blocked while Count has reached Limit, until Timeout has passed.
struct AdQuizParticipationRateLimit {
  // Timeout is a span, and the record does not note when it arrived. Whoever needs the end of the
  // block must record that moment.
  WIRE(int, Count, "count")
  WIRE(int, Limit, "limit")
  WIRE(Duration, Timeout, "timeout")
};

// A limit that was not sent stays an empty optional. A default record would hold 0 of 0 and look
// like a limit already reached.
struct AdQuizParticipationReport {
  WIRE(std::optional<AdQuizParticipationRateLimit>, CorrectAnswerRateLimit, "correctAnswerRateLimit")
  WIRE(std::optional<AdQuizParticipationRateLimit>, IncorrectAnswerRateLimit, "incorrectAnswerRateLimit")
};

// Members such as Gender and Team bear the names of their types, hence the Model:: prefix. The
// report's JSON name ends in "Response", unlike the member's.
struct User {
  WIRE(qint64, Id, "id")
  WIRE(QString, Username, "username")
  WIRE(QString, AvatarUrl, "avatarUrl")
  WIRE(Model::Gender, Gender, "gender")
  WIRE(qint64, Tokens, "tokens")
  WIRE(qint64, Diamonds, "diamonds")
  WIRE(qint64, Swappers, "swappers")
  WIRE(int, ReferralLimit, "referralLimit")
  WIRE(int, ReferralCount, "referralCount")
  WIRE(int, Jokers, "jokers")
  WIRE(Model::State, State, "state")
  WIRE(bool, AdQuizUnavailability, "adQuizUnavailability")
  WIRE(std::optional<Model::AdQuizParticipationReport>, AdQuizParticipationReport, "adQuizParticipationReportResponse")
  WIRE(std::optional<Model::Team>, Team, "team")
  WIRE(TeamRoleType, TeamRole, "teamRole")
  WIRE(Model::FamilyRole, FamilyRole, "familyRole")
  WIRE(bool, TermsAccepted, "termsAccepted")
};

// An absent flag reads as false, which means off for a notification but still taking part for an
// opt-out.
struct UserSettings {
  WIRE(bool, NotificationGeneral, "notificationGeneral")
  WIRE(bool, NotificationQuiz, "notificationQuiz")
  WIRE(bool, NotificationTeam, "notificationTeam")
  WIRE(bool, NotificationAuction, "notificationAuction")
  WIRE(bool, NotificationLowestUniqueAuction, "notificationLowestUniqueAuction")
  WIRE(bool, NotificationFamily, "notificationFamily")
  WIRE(bool, NotificationReferrals, "notificationReferrals")
  WIRE(bool, NotificationRewards, "notificationRewards")
  WIRE(bool, SurveyOptOut, "surveyOptOut")
  WIRE(bool, SegmentationOptOut, "segmentationOptOut")
  WIRE(Model::UserProfilingStatus, UserProfilingStatus, "userProfilingStatus")
};

struct UsersCommonAvatar {
  WIRE(QString, Name, "name")
  WIRE(QString, Url, "url")
};

// Image is a code point of the icon font, in hexadecimal.
struct AdCategory {
  // Image stays text and has to be converted in base 16: "E001" is code point 57345.
  WIRE(int, Id, "id")
  WIRE(QString, Name, "name")
  WIRE(QString, Color, "color")
  WIRE(QString, Image, "image")
};

}  // namespace Scripts::Model
