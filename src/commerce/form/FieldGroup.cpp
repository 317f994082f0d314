/*
 * Defines ready-made field groups for the forms and the rule that checks one input's text. The
 * forms identify a group by its key, and Problem picks its special checks by the same key, so
 * renaming a key also changes what is checked.
 */
#include "commerce/form/FieldGroup.h"

#include <QRegularExpression>

namespace {

constexpr int kPersonalNumberLength = 13;

bool IsEmailAddress(const QString& text) {
  static const QRegularExpression emailValidator(
      R"(\A(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
      R"(@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)\Z)",
      QRegularExpression::CaseInsensitiveOption);
  return emailValidator.match(text).hasMatch();
}

}  // namespace

std::vector<FieldGroup> FieldGroup::Recipient(const std::vector<FieldGroup>& extra) {
  std::vector<FieldGroup> groups{
      {.Key = "fullName"},
      {.Key = "personalNumber", .Keyboard = Qt::ImhDigitsOnly | Qt::ImhSensitiveData},
      {.Key = "streetName"},
      // A house without a number is "bb".
      {.Key = "streetNumber", .Keyboard = Qt::ImhPreferNumbers, .HalfWidth = true},
      {.Key = "streetSubnumber", .Required = false, .HalfWidth = true},
      {.Key = "floorNumber", .Required = false, .Keyboard = Qt::ImhPreferNumbers, .HalfWidth = true},
      {.Key = "apartmentNumber", .Required = false, .Keyboard = Qt::ImhPreferNumbers, .HalfWidth = true},
      {.Key = "place"},
      {.Key = "municipality"},
  };
  // The extra groups go between the personal number and the street, in the order given.
  groups.insert(std::ranges::find(groups, "streetName", &FieldGroup::Key), extra.begin(), extra.end());
  return groups;
}

FieldGroup FieldGroup::Email() {
  return {.Key = "email", .Keyboard = Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase};
}

FieldGroup FieldGroup::AccountNumber() {
  // Three inputs form one number, the middle one with twice the share of the others.
  return {.Key = "accountNumber", .Keyboard = Qt::ImhDigitsOnly | Qt::ImhSensitiveData, .Inputs = {1, 2, 1}};
}

QString FieldGroup::Problem(const QString& text) const {
  // Optional fields are accepted whatever they hold, so the checks below apply to required ones
  // alone.
  if (!Required) return {};
  // Returns the key of a text and not the text itself; the form translates it. An empty result
  // means there is no problem.
  if (text.isEmpty()) return "form_problem_empty";
  if (Key == "email" && !IsEmailAddress(text)) return "form_problem_email";
  if (Key == "personalNumber" && text.size() != kPersonalNumberLength) return "form_problem_personal_number";
  return {};
}
