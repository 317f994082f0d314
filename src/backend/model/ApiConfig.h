/*
 * Describes the server's configuration and an available app update as two flat records of wire
 * fields, with no logic of their own.
 */
#pragma once

#include "backend/model/Wire.h"

namespace Scripts::Model {

// Times come in two kinds. ChequeExpiration and CurrentDateTime are points in time, while
// MsisdnVerificationCodeResendInterval and UserDeletionDelay are spans that mean something only
// from a starting moment.
struct ApiConfig {
  WIRE(QString, SocketIOBroadcasterUrl, "socketIOBroadcasterUrl")
  WIRE(int, RegistrationBirthYearGiftTokens, "registrationBirthYearGiftTokens")
  WIRE(bool, RegistrationReferralRequired, "registrationReferralRequired")
  WIRE(int, RegistrationReferralAwardUserTokens, "registrationReferralAwardUserTokens")
  WIRE(int, RegistrationReferralAwardUserJokers, "registrationReferralAwardUserJokers")
  WIRE(int, RegistrationReferralAwardReferralTokens, "registrationReferralAwardReferralTokens")
  WIRE(int, RegistrationReferralAwardReferralJokers, "registrationReferralAwardReferralJokers")
  WIRE(bool, ChallengeAccessible, "challengeAccessible")
  WIRE(bool, AdQuizWheelOfFortuneEnabled, "adQuizWheelOfFortuneEnabled")
  WIRE(bool, TeamEnabled, "teamEnabled")
  WIRE(bool, SeasonEnabled, "seasonEnabled")
  WIRE(bool, AuctionEnabled, "auctionEnabled")
  WIRE(bool, FamilyEnabled, "familyEnabled")
  WIRE(int, FamilyMemberMaxCount, "familyMemberMaxCount")
  WIRE(bool, SupportEnabled, "supportEnabled")
  WIRE(bool, ChequeEnabled, "chequeEnabled")
  WIRE(QString, PrimaryAuthenticationFlow, "primaryAuthenticationFlow")
  WIRE(Instant, ChequeExpiration, "chequeExpiration")
  WIRE(Duration, MsisdnVerificationCodeResendInterval, "msisdnVerificationCodeResendInterval")
  WIRE(Duration, UserDeletionDelay, "userDeletionDelay")
  WIRE(Instant, CurrentDateTime, "currentDateTime")
};

// Version is a number and not a dotted text, so 1.10 equals 1.1 and ranks below 1.9.
struct AppUpdate {
  WIRE(qint64, Id, "id")
  WIRE(double, Version, "version")
  WIRE(QString, Platform, "platform")
  WIRE(bool, Mandatory, "mandatory")
  WIRE(QString, Url, "url")
};

}  // namespace Scripts::Model
