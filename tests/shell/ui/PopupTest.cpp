/*
 * Checks how the shared popup and loader behave when opened, pressed and closed out of turn; both
 * are single instances, so a step acts on what the former steps left.
 */
#include "shell/ui/LoaderPopup.h"
#include "shell/ui/ScreenStack.h"
#include "support/app/AppTest.h"

struct Overlays : AppTest {
  Overlays() { LaunchToHub(); }
};

TEST_F(Overlays, ASecondPopupReplacesTheFirstAndItsActions) {
  Popup& popup = Popup::Instance();
  int presses = 0;
  popup.Open({.Key = "first", .TopButtonText = "A", .TopActionButton = [] { ADD_FAILURE(); }});
  popup.Open({.Key = "second", .OneButtonText = "B", .OneActionButton = [&] { ++presses; }});
  popup.TopButton_OnClick();
  popup.OneButton_OnClick();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(OpenPopup(), "second") << "a button does not close the popup by itself";
  EXPECT_FALSE(popup.TwoButtons);
}

TEST_F(Overlays, AConfirmationRunsOnceAndEndsWithItsOwner) {
  int presses = 0;
  const PopupObj question{.Key = "question", .TopButtonText = "A", .TopActionButton = [&] { ++presses; }};
  {
    const QObject owner;
    Popup::Instance().Confirm(question, &owner);
    Popup::Instance().TopButton_OnClick();
    Popup::Instance().TopButton_OnClick();
    // Left unanswered, so it is the owner's end that has to close it.
    Popup::Instance().Confirm(question, &owner);
  }
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(OpenPopup(), "");
}

TEST_F(Overlays, ASpareCloseNeverUncoversARunningCall) {
  LoaderPopup& loader = LoaderPopup::Instance();
  loader.Close();
  loader.Open();
  loader.Open();
  // The count goes 0, 1, 2, 1: had the spare close made it -1, the loader would be closed by now.
  loader.Close();
  Popup::Instance().Error("opened later, but lower");
  EXPECT_EQ(ScreenStack::Instance().Top(), &loader);
  EXPECT_FALSE(Popup::Instance().IsInteractive);
  loader.Close();
  EXPECT_TRUE(Popup::Instance().IsInteractive);
}
