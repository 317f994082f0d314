#pragma once

#include <QString>
#include <vector>

// One labelled field of a form. Its caption is the text "form_<Key>".
struct FieldGroup {
  // What every form asks for, with the given groups between the personal number and the address.
  static std::vector<FieldGroup> Recipient(const std::vector<FieldGroup>& extra = {});
  static FieldGroup Email();
  static FieldGroup AccountNumber();

  // The text key of what is wrong with one input's text, or empty.
  QString Problem(const QString& text) const;

  // The server's name for the field.
  QString Key;
  bool Required = true;
  Qt::InputMethodHints Keyboard = Qt::ImhNoPredictiveText;
  bool HalfWidth = false;
  // The relative width of each input. Those of a split field have the captions "form_<Key>_1" and so on.
  std::vector<int> Inputs{1};
};
