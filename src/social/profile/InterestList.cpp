/*
 * Keeps the categories on offer as rows and, apart from them, the ids that the user has chosen.
 * SetData fills both, Flip changes the choice, and Present reads it for each row, which is why
 * Flip ends with a refresh.
 */
#include "social/profile/InterestList.h"

#include "backend/rest/StringUtils.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/text/Formats.h"

namespace Scripts::Profile {
namespace {

// Empty unless the text is the hexadecimal code point of something that can be drawn.
QString GlyphOf(const QString& code) {
  // Text that is not hexadecimal gives 0, a control character, and so ends as an empty string.
  // "f0f3" gives U+F0F3, a private use character that only the second test lets through.
  const char32_t point = code.toUInt(nullptr, 16);
  const bool drawable = QChar::isPrint(point) || QChar::category(point) == QChar::Other_PrivateUse;
  return drawable ? QString::fromUcs4(&point, 1) : QString();
}

}  // namespace

InterestList::InterestList() : Rows([this](const Model::AdCategory& category, int) { return Present(category); }) {}

void InterestList::SetData(const std::vector<Model::AdCategory>& categories,
                           const std::vector<Model::AdCategory>& chosen) {
  // The choice is filled before the rows are set, since Present reads it for their chosen flag.
  _userInterest.emplace();
  for (const auto& category : chosen) _userInterest->append(QString::number(category.Id));
  Set(categories);
}

void InterestList::Clear() {
  Rows::Clear();
  // None rather than an empty list, so that ChosenIds does not report a choice of nothing.
  _userInterest.reset();
}

void InterestList::Flip(int index) {
  const auto* category = At(index);
  if (category == nullptr || !_userInterest) return;
  const QString id = QString::number(category->Id);
  // removeAll returns how many it removed, and 0 means the id was not chosen. From "3,7", flipping
  // 7 leaves "3" and flipping 9 gives "3,7,9".
  const bool on = _userInterest->removeAll(id) == 0;
  if (on) _userInterest->append(id);
  AnalyticsManager::Event("interesovanja_" + category->Name.toLower().trimmed().replace(' ', '_'), "on", on ? 1 : 0);
  Refresh();
}

std::optional<QString> InterestList::ChosenIds() const {
  return _userInterest ? std::optional(StringUtils::Join(",", *_userInterest)) : std::nullopt;
}

QVariantMap InterestList::Present(const Model::AdCategory& category) const {
  const QString id = QString::number(category.Id);
  const auto color = StringEx::ToColor(category.Color);
  return {{"name", "Interest_" + id},
          {"text", category.Name.trimmed()},
          {"glyph", GlyphOf(category.Image)},
          {"color", color ? color->name(QColor::HexArgb) : QString()},
          {"chosen", _userInterest && _userInterest->contains(id)}};
}

}  // namespace Scripts::Profile
