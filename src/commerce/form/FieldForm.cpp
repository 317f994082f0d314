/*
 * Lays out groups of inputs as one flat list, checks them and sends them after a confirmation
 * page. Values and Problems share that flat index, and each group takes as many places in a row as
 * it has inputs. Buy_OnClick validates and builds the summary, Confirm_OnClick validates again and
 * sends. While _sending is set, the form can neither leave the confirmation page, close nor send
 * again.
 */
#include "commerce/form/FieldForm.h"

#include "backend/rest/StringUtils.h"
#include "backend/signin/UserDataManager.h"
#include "shell/text/Formats.h"

namespace {

QString CaptionOf(const QString& name) { return Formats::T("form_" + name); }

QVariantMap LayoutOf(const FieldGroup& group, int firstInput) {
  QVariantList inputs;
  for (const int share : group.Inputs) {
    // A group with one input uses its key as the name. With three inputs, "accountNumber" gives
    // "accountNumber_1" to "accountNumber_3".
    const QString name = group.Inputs.size() == 1 ? group.Key : group.Key + '_' + QString::number(inputs.size() + 1);
    inputs += QVariantMap{
        {"name", name}, {"caption", CaptionOf(name)}, {"index", firstInput + inputs.size()}, {"share", share}};
  }
  return {{"caption", CaptionOf(group.Key)},
          {"required", group.Required},
          {"keyboard", group.Keyboard.toInt()},
          {"half", group.HalfWidth},
          {"inputs", inputs}};
}

// Changes a copy and assigns it back, so that the property notices the change. The index must be
// within the list.
void Replace(QProperty<QStringList>& list, int index, const QString& text) {
  QStringList changed = list;
  changed[index] = text;
  list = changed;
}

}  // namespace

void FieldForm::OpenForm(std::vector<FieldGroup> groups) {
  _groups = std::move(groups);
  QVariantList layout;
  int inputs = 0;
  for (const FieldGroup& group : _groups) {
    layout += LayoutOf(group, inputs);
    inputs += static_cast<int>(group.Inputs.size());
  }
  // Each form starts clean, with no rows of a former order on its confirmation page.
  Groups = QVariantList();
  Summary = QVariantList();
  Values = QStringList(inputs, {});
  Problems = QStringList(inputs, {});
  // Set only after Values and Problems have their new size, so that no input of the layout points
  // past their end.
  Groups = layout;
  Consent = false;
  ConsentMissing = false;
  Confirming = false;
  Show();
}

QString FieldForm::FormFieldValue(const QString& key) const {
  QStringList inputs;
  qsizetype first = 0;
  for (const FieldGroup& group : _groups) {
    if (group.Key == key) {
      // The groups before this one decide where its slice starts: after two groups with one input
      // each, a group of three takes the indexes 2 to 4.
      inputs = Values.value().mid(first, std::ssize(group.Inputs));
      break;
    }
    first += std::ssize(group.Inputs);
  }
  // Never null: a correction sends its fields in the query, and a null one would be left out and not cleared.
  return StringUtils::Join("-", inputs);
}

void FieldForm::SetValue(int input, const QString& text) {
  if (input < 0 || input >= Values.value().size()) return;
  Replace(Values, input, text);
  // Editing clears the mark at once; the new text is checked at the next validation.
  Replace(Problems, input, {});
}

void FieldForm::PrivacyToggle_OnClick() {
  Consent = !Consent;
  ConsentMissing = false;
}

bool FieldForm::ValidateForm() {
  QStringList problems;
  for (const FieldGroup& group : _groups) {
    for (size_t part = 0; part < group.Inputs.size(); ++part) {
      // One entry is added per input, so the size of problems is also the flat index of the input
      // being checked.
      const QString key = group.Problem(Values.value().at(problems.size()));
      problems += key.isEmpty() ? key : Formats::T(key);
    }
  }
  Problems = problems;
  ConsentMissing = !Consent;

  const auto firstMarked = std::ranges::find_if_not(problems, &QString::isEmpty);
  if (firstMarked == problems.end() && Consent) return true;
  // With nine inputs all in order but no consent, the search ends at 9, the value that stands for
  // the consent.
  emit mendRequested(static_cast<int>(firstMarked - problems.begin()));
  return false;
}

void FieldForm::Buy_OnClick() {
  if (!ValidateForm()) return;
  QVariantList rows;
  for (const FieldGroup& group : _groups) {
    const QString text = FormFieldValue(group.Key);
    // Optional fields left empty get no row on the confirmation page.
    if (!text.isEmpty()) rows += QVariantMap{{"key", group.Key}, {"caption", CaptionOf(group.Key)}, {"text", text}};
  }
  Summary = rows;
  Confirming = true;
}

void FieldForm::CancelConfirm_OnClick() {
  if (!_sending) Confirming = false;
}

void FieldForm::Confirm_OnClick() {
  // Validated again, because SetValue and the consent toggle stay callable after the confirmation
  // page has opened.
  if (IsOpen && Confirming && !_sending && ValidateForm()) SendData();
}

void FieldForm::SendData() {
  _sending = true;
  Send(
      WithLoader(Request()), this,
      [this] {
        // Cleared before Close, which does nothing while it is set.
        _sending = false;
        UserDataManager::Instance().LoadMe();
        OnSent();
        Close();
      },
      [this](const Failure& failure) {
        // The form stays open with its values, so the user can confirm again.
        _sending = false;
        Api::ErrorPopup(failure);
      });
}

void FieldForm::Close() {
  if (!_sending) Hide();
}
