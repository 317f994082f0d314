/*
 * Shows the content of the active tab while the page is open and hides it otherwise.
 */
#include "shell/ui/TwoTabPage.h"

TwoTabPage::TwoTabPage(const QStringList& tabKeys, bool hasFirstTab)
    : Screen("Ui/TwoTabPageView", Look::Embedded),
      TabKeys(tabKeys),
      HasFirstTab(hasFirstTab),
      ActiveTab(hasFirstTab ? 0 : 1) {}

void TwoTabPage::SetContent(int tab, Screen& content) { _contents.at(tab) = &content; }

void TwoTabPage::Select(int tab) {
  ActiveTab = tab == 0 && HasFirstTab ? 0 : 1;
  // Null while closed, so the same Select call from OnShown and OnHidden shows or hides the
  // content.
  Screen* const wanted = IsOpen ? _contents.at(ActiveTab) : nullptr;
  if (wanted == Content) return;
  if (Content != nullptr) Content->SetShown(false);
  Content = wanted;
  if (wanted != nullptr) wanted->SetShown(true);
}
