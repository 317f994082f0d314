/*
 * Opens the family page as a manager and plays the server's part in invitations, transfers and
 * history. SetUp patches the configuration and the user before the launch, then reaches the page
 * through the profile. Tests answer requests by route and read the result from the page, the
 * screen stack or the requests sent.
 */
#include "backend/signin/UserDataManager.h"
#include "shell/home/Home.h"
#include "shell/ui/LoaderPopup.h"
#include "shell/ui/ScreenStack.h"
#include "social/family/FamilyManager.h"
#include "social/profile/UserProfile.h"
#include "support/app/AppTest.h"

using Scripts::Family::FamilyManager;
using Scripts::Profile::UserProfile;

struct FamilyPage : AppTest {
  void SetUp() override {
    PatchConfig(R"({"familyMemberMaxCount": 2})");
    PatchMe(R"({"familyRole": "MANAGER"})");
    LaunchToHub();
    UserProfile::Instance().Open();
    UserProfile::Instance().Family_OnClick();
    // The cast throws if another screen is on top, so no test runs with a null Page.
    Page = &dynamic_cast<FamilyManager&>(*ScreenStack::Instance().Top());
  }

  void ReloadMe() {
    UserDataManager::Instance().LoadMe();
    Time.Advance();
  }

  void OpenTransfer() {
    Reply("GET /families/members", R"([{"id": 1}, {"id": 2}])");
    // Row 1 is the member with id 2, which the request later carries as recipientId.
    Page->OpenTransaction(1);
    Reply("GET /families/transactions/options", R"([{"diamonds": 100, "commission": 5}])");
  }

  FamilyManager* Page = nullptr;
};

TEST_F(FamilyPage, InvitingNeedsAFamilyThatIsKnownToHaveRoom) {
  const auto canInvite = [this] {
    Page->Invite_OnClick();
    return Page->CreateInvitation.IsOpen.value();
  };
  // Refused while the members are unknown, then with 2 of 2; one member of 2 leaves room.
  EXPECT_FALSE(canInvite());
  Reply("GET /families/members", R"([{"id": 1}, {"id": 2}])");
  EXPECT_FALSE(canInvite());
  ReloadMe();
  Reply("GET /families/members", R"([{"id": 1}])");
  EXPECT_TRUE(canInvite());
}

TEST_F(FamilyPage, AnUpdateDuringTheLoadCountsOnlyIfTheRoleHasChanged) {
  ReloadMe();
  EXPECT_EQ(Http.Count("GET /families/members"), 1);
  PatchMe(R"({"familyRole": null})");
  ReloadMe();
  // Without a role there is no family, so the load under way is dropped.
  EXPECT_FALSE(Page->HasFamily);
  EXPECT_FALSE(Http.IsOpen("GET /families/members"));
}

TEST_F(FamilyPage, AFailedTransferKeepsItsChoiceAndUncoversNoOtherCall) {
  OpenTransfer();
  auto& transfer = Page->Transfer;
  transfer.OnSelect(0);
  // A second tap on the same option takes the choice back, so the submit sends nothing.
  transfer.OnSelect(0);
  transfer.Submit_OnClick();
  Time.Advance();
  EXPECT_EQ(Http.Count("POST /families/transactions"), 0);

  // Keeps the loader open once for an unrelated call; the failed transfer has to bring the count
  // back to 1, not to 0.
  Send(WithLoader(Api::Instance().Shop()), Page, [] {});
  transfer.OnSelect(0);
  transfer.Submit_OnClick();
  Reply("POST /families/transactions", "", 400);
  EXPECT_EQ(LoaderPopup::Instance().OpenCount(), 1);
  EXPECT_TRUE(transfer.IsOpen);

  // No new OnSelect: the option with 100 diamonds has stayed chosen.
  transfer.Submit_OnClick();
  Reply("POST /families/transactions", "{}");
  EXPECT_EQ(Http.Value("POST /families/transactions", "diamonds"), "100");
  EXPECT_EQ(Http.Value("POST /families/transactions", "recipientId"), "2");
  EXPECT_FALSE(transfer.IsOpen);
}

TEST_F(FamilyPage, TheHistoryShowsTheOtherPartyEvenOfIncompleteRecords) {
  Page->Select(FamilyManager::Section::TransferTab);
  Reply("GET /families/transactions", R"([
      {"sender": {"id": 1}, "recipient": {"id": 2, "username": "to"}, "status": "REJECTED"},
      {"sender": {"id": 2, "username": "from"}, "recipient": {"id": 1}, "status": "APPROVED"},
      {"status": "FROZEN"}])");
  const auto row = [this](int index) {
    const auto shown = Page->Transactions.List.Row(index);
    return QStringList{shown["username"].toString(), shown["sent"].toString(), shown["status"].toString()}.join(' ');
  };
  EXPECT_EQ(row(0), "to true Odbijeno");
  EXPECT_EQ(row(1), "from false Odobreno");
  // With neither party named, the name is empty and the transfer counts as not sent.
  EXPECT_EQ(row(2), " false Nepoznato");
}

TEST_F(FamilyPage, AChangeOfTheHubsPageClosesEverythingAboveIt) {
  OpenTransfer();
  Scripts::Homes::Home::Instance().Page("QUIZ");
  EXPECT_EQ(ScreenStack::Instance().Top(), &Scripts::Homes::Home::Instance());
}
