#pragma once

#include <memory>

#include "games/profiling/ProfilingGdprPopup.h"
#include "platform/Service.h"
#include "platform/Time.h"
#include "social/common/BusyCall.h"
#include "social/profile/InterestList.h"

namespace Scripts::Profile {

// The switches, the interests and the account's own actions. Nothing takes effect before it is saved.
class Settings : public Screen, public Service<Settings> {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Load { Loading, Loaded, Failed };
  Q_ENUM(Load)

  VIEW_STATE(Load, State)
  VIEW_PART(RowModel, Notifications)
  VIEW_STATE(bool, SurveyToggle)
  VIEW_STATE(bool, SoundToggle)
  VIEW_PART(RowModel, Interests)
  VIEW_STATE(bool, ClearBlacklist)

 public:
  using UpdatedSettings = std::function<void(const Model::UserSettings&)>;

  struct NotificationSwitch {
    const char* Name;
    const char* TextKey;
    bool Model::UserSettings::*Field;
    const char* Event;
  };

  explicit Settings(ProfilingGdprPopup& consent);

  // The two largest units, such as "3d 5h".
  static QString FormatTime(Duration span);

  void Open() { Show(); }
  // Asks first if there are unsaved changes.
  void Close() override;
  // Stores the settings on the server. A failure is shown and onUpdate is not called.
  void SetObject(const Model::UserSettings& settings, const UpdatedSettings& onUpdate);

  Q_INVOKABLE void Notification_OnClick(int index);
  Q_INVOKABLE void Survey_OnClick();
  Q_INVOKABLE void Sound_OnClick();
  Q_INVOKABLE void OnInterestItemChange(int index);
  Q_INVOKABLE void Save_OnClick();
  Q_INVOKABLE void ClearBlacklist_OnClick();
  Q_INVOKABLE void Logout_OnClick();
  Q_INVOKABLE void DeleteAccount_OnClick();

  Rows<NotificationSwitch> Notifications;
  InterestList Interests;

 private:
  void OnShown() override;
  void OnHidden() override;
  void Render(const Model::UserSettings& settings);
  void RenderInterests();
  void OnSwitched(const QString& event, bool on);
  void SetSurveys(bool on);
  void ProfilingGdprAgree(bool agree);
  void SaveSwitches(const std::optional<Model::User>& updatedMe);

  ProfilingGdprPopup& _consent;
  Model::UserSettings _userSettings;
  bool _hasChanges = false;
  // Owns the calls of one opening, so that a late answer cannot touch the next.
  std::unique_ptr<QObject> _visit;
  // The confirmed action of the dialog, which stays open over it: a second OK meanwhile sends nothing.
  Social::BusyCall _confirmed{/*underLoader=*/false};
};

}  // namespace Scripts::Profile
