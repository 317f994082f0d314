#pragma once

#include "backend/model/User.h"
#include "shell/ui/Rows.h"

namespace Scripts::Profile {

// The advertising categories, and which of them the user has chosen.
class InterestList : public Rows<Model::AdCategory> {
 public:
  InterestList();

  void SetData(const std::vector<Model::AdCategory>& categories, const std::vector<Model::AdCategory>& chosen);
  void Clear() override;
  void Flip(int index);

  // In the order chosen, joined with commas, and empty when none is. None until the user's choice has been loaded.
  std::optional<QString> ChosenIds() const;

 private:
  QVariantMap Present(const Model::AdCategory& category) const;

  // May hold ids that are not on offer; saving keeps those.
  std::optional<QStringList> _userInterest;
};

}  // namespace Scripts::Profile
