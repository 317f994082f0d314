#pragma once

#include "shell/ui/Rows.h"
#include "shell/ui/Screen.h"
#include "social/common/BusyCall.h"

namespace Scripts::Social {

// The page that finds users by name and invites one. A feature derives from it (without Q_OBJECT or a view of its own),
// overrides Find and OnInvite, and opens it with its own texts.
class UserSearch : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, Title)
  VIEW_STATE(QString, Description)
  VIEW_STATE(QString, Picture)
  VIEW_INPUT(QString, SearchInput)
  VIEW_STATE(bool, ShowsHint)
  VIEW_PART(RowModel, Users)

 public:
  Q_INVOKABLE void Search();
  Q_INVOKABLE void Invite_OnClick(int index);

  Rows<Model::User> Users;

 protected:
  static constexpr int kMostUsers = 40;

  explicit UserSearch(const QString& picture);

  // The description is rich text.
  void Open(const QString& title, const QString& description);

  // The name is trimmed and never empty.
  virtual Observable<std::vector<Model::User>> Find(const QString& username) = 0;
  // Sends the invitation through Invite.
  virtual void OnInvite(qint64 inviteeId) = 0;

  // Once the server has accepted, tells the user so with these texts and closes the page.
  template <class Invitation>
  void Invite(const Observable<Invitation>& call, const QString& sentTitle, const QString& sentText) {
    _call.Send(call, [this, sentTitle, sentText] { OnInvited(sentTitle, sentText); });
  }

 private:
  void OnHidden() override;
  void OnInvited(const QString& title, const QString& text);

  BusyCall _call;
};

}  // namespace Scripts::Social
