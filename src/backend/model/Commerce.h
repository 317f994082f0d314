/*
 * Declares the records of the shop, of payments and of auctions. ShopUnited gathers one list for
 * each kind of offer, and the auction records refer to each other by id or carry the user and
 * question they concern. No record names its currency, so a Price can be read only together with
 * the type that holds it.
 */
#pragma once

#include "backend/model/Quiz.h"

namespace Scripts::Model {

WIRE_ENUM(UserPaymentStatus, PENDING, PROCESSING, REFUNDED, ERROR)
WIRE_ENUM(UserPaymentMethod, BANK, POST)
WIRE_ENUM(UserPaymentType, CHEQUE, VOUCHER)
WIRE_ENUM(AuctionType, STANDARD, LOWEST_UNIQUE)
WIRE_ENUM(AuctionStatusType, DRAFT, PENDING, ACTIVE, FINISHED)
WIRE_ENUM(AuctionQuestionnaireStateType, PENDING, SUCCESS, FAIL)
WIRE_ENUM(AuctionPaymentStatus, WAITING, PROCESSING, AWARDED, ERROR)

// The four kinds differ only in the currency of Price and the goods of Amount.
struct ShopPackage {
  WIRE(qint64, Id, "id")
  WIRE(qint64, Price, "price")
  WIRE(int, Amount, "amount")
};

// These four add no field, yet a list of one kind cannot be passed for a list of another. Code
// that takes a ShopPackage by reference accepts them all.
struct DiamondPackage : ShopPackage {};
struct JokerPackage : ShopPackage {};
struct SwapperTokenPackage : ShopPackage {};
struct SwapperJokerPackage : ShopPackage {};

// Sold for real money. Alias is the store's product identifier and Price is in US dollars.
struct JokerProduct {
  // Price is a double, unlike the whole numbers of the other offers, because a dollar price such
  // as 1.99 has a fraction.
  WIRE(qint64, Id, "id")
  WIRE(QString, Alias, "alias")
  WIRE(double, Price, "price")
  WIRE(int, Amount, "amount")
};

// Price is in diamonds and Amount in RSD.
struct Cheque {
  WIRE(qint64, Id, "id")
  WIRE(qint64, Price, "price")
  WIRE(qint64, Amount, "amount")
  WIRE(UserPaymentMethod, PaymentMethod, "paymentMethod")
  WIRE(bool, Enabled, "enabled")
  WIRE(bool, PersonalNumberRequired, "personalNumberRequired")
  WIRE(QString, Color, "color")
};

// Price is in diamonds and Amount in RSD.
struct VoucherPackage {
  WIRE(qint64, Id, "id")
  WIRE(QString, ImageUrl, "imageUrl")
  WIRE(qint64, Price, "price")
  WIRE(QString, Name, "name")
  WIRE(int, Amount, "amount")
  WIRE(QString, Description, "description")
  WIRE(QString, Color, "color")
};

// A kind with nothing on offer is an empty list.
struct ShopUnited {
  WIRE(std::vector<Cheque>, Cheques, "cheques")
  WIRE(std::vector<VoucherPackage>, Vouchers, "vouchers")
  WIRE(std::vector<JokerProduct>, JokerProducts, "jokerProducts")
  WIRE(std::vector<JokerPackage>, JokerPackages, "jokerPackages")
  WIRE(std::vector<SwapperJokerPackage>, SwapperJokerPackages, "swapperJokerPackages")
  WIRE(std::vector<SwapperTokenPackage>, SwapperTokenPackages, "swapperTokenPackages")
  WIRE(std::vector<DiamondPackage>, DiamondPackages, "diamondPackages")
};

// One flat record serves both payment types, and Type tells which it is. PaymentMethod is also a
// field of Cheque, while ImageUrl, Name and Description are also fields of VoucherPackage.
struct UserPayment {
  WIRE(UserPaymentType, Type, "type")
  WIRE(qint64, Id, "id")
  WIRE(QString, ImageUrl, "imageUrl")
  WIRE(qint64, Price, "price")
  WIRE(QString, Name, "name")
  WIRE(QString, Description, "description")
  WIRE(int, Amount, "amount")
  WIRE(QString, Color, "color")
  WIRE(UserPaymentStatus, Status, "status")
  WIRE(Instant, Date, "date")
  WIRE(UserPaymentMethod, PaymentMethod, "paymentMethod")
};

// Expiration is a span, with no time of arrival kept beside it, while StartDateTime and
// EndDateTime are points in time. viewImageIndex does not come from the server: a new record
// starts at 0, so replacing an Auction loses the photo chosen unless it is carried over. Even 0 is
// a valid index only if PhotoUrls is not empty.
struct Auction {
  WIRE(qint64, Id, "id")
  WIRE(QString, Name, "name")
  WIRE(QString, Description, "description")
  WIRE(int, StartPrice, "startPrice")
  WIRE(int, LeadingPrice, "leadingPrice")
  WIRE(std::optional<User>, LeadingBidder, "leadingBidder")
  WIRE(std::vector<int>, CurrentBidOptions, "currentBidOptions")
  WIRE(std::vector<QString>, PhotoUrls, "photoUrls")
  WIRE(Duration, Expiration, "expiration")
  WIRE(Instant, StartDateTime, "startDateTime")
  WIRE(Instant, EndDateTime, "endDateTime")
  WIRE(AuctionType, Type, "type")
  WIRE(AuctionStatusType, Status, "status")
  WIRE(AuctionQuestionnaireStateType, QuestionnaireState, "questionnaireState")
  WIRE(bool, BiddingAvailable, "biddingAvailable")
  WIRE(AuctionPaymentStatus, PaymentStatus, "paymentStatus")

  // The photo that the auction's row shows.
  int viewImageIndex = 0;
};

// Carries the whole user, who can be empty, where AuctionBidOutcome has only the id.
struct AuctionBid {
  WIRE(std::optional<Model::User>, User, "user")
  WIRE(qint64, Amount, "amount")
};

struct AuctionBidOutcome {
  WIRE(qint64, AuctionId, "auctionId")
  WIRE(qint64, UserId, "userId")
  WIRE(QString, Message, "message")
};

// Timeout is a Duration, but AnswerTime is a bare number whose type does not tell its unit.
// Question and Answer can each be empty.
struct AuctionQuestionnaire {
  WIRE(std::optional<TriviaQuizQuestion>, Question, "question")
  WIRE(Duration, Timeout, "timeout")
  WIRE(std::optional<TriviaQuizQuestionAnswer>, Answer, "answer")
  WIRE(qint64, AnswerTime, "answerTime")
  WIRE(Instant, ApplicationDateTime, "applicationDateTime")
};

}  // namespace Scripts::Model
