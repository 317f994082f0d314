/*
 * Builds the invitation text with the user's name and a link to the app, and hands it to the share
 * sheet. If the sheet answers that the text was copied, a notice tells the user so, and with other
 * outcomes nothing more is shown.
 */
#include "social/referrals/Share.h"

#include "backend/signin/UserDataManager.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/text/RichText.h"
#include "shell/ui/Popup.h"

namespace Scripts::Referrals {

void Share::Referral() const {
  const auto& me = UserDataManager::Instance().Me();
  if (!me) return;
  // Logged before the sheet opens, so it counts the attempts and not the completed shares.
  AnalyticsManager::Event("prijatelji_pozovi");
  const QString subject = App::T("share_referral_subject", "Tovrik");
  // The name goes in last, so that nothing in it is taken for a parameter.
  const QString text = App::T("share_referral_text",
                              "Korisnik ':username' vas poziva da instalirate Tovrik aplikaciju. Zabavite se i "
                              "osvojite vredne vaučere. Preuzmi klikom na \n:link",
                              {{"link", App::Instance().Config.PortalUrl + "/get-app"}, {"username", me->Username}});
  // The sheet gets the plain text. Only the notice below gets it escaped, because a popup reads
  // markup and the user's name could contain some.
  if (_sheet.Share(subject, text) != ShareSheet::Outcome::Copied) return;
  Popup::Instance().Notice({.Key = "share_copied",
                            .Title = App::T("share_copied_title"),
                            .Text = App::T("share_copied_text", {}, {{"text", RichText::Escape(text)}})});
}

}  // namespace Scripts::Referrals
