/*
 * Walks the tree of Qt Quick items to tell what a user would see, read and be able to use.
 * ShownItems gathers what is drawn, and the path lookup, the text and the flaws all build on it,
 * leaving out items of a screen that takes no input. Controls and texts are recognised by class
 * name, since their C++ classes are private to Qt.
 */
#include "support/window/Items.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QTextDocumentFragment>

namespace {

constexpr qreal kTouchTarget = 48;

bool IsControl(const QQuickItem& item) {
  return item.inherits("QQuickAbstractButton") || item.inherits("QQuickTextField") || item.inherits("QQuickTextArea") ||
         item.inherits("QQuickComboBox");
}

// Whether the item belongs to a screen that takes input. An item that is merely switched off does.
bool IsOnTop(const QQuickItem& item) {
  for (const QQuickItem* outer = &item; outer != nullptr; outer = outer->parentItem()) {
    // The nearest "Frame" decides, the item itself included. An item outside any frame counts as
    // on top.
    if (outer->objectName() == "Frame") return outer->isEnabled();
  }
  return true;
}

// A list keeps rows for recycling, which count as visible although it does not draw them.
bool IsSpareRow(QQuickItem& item) {
  // A row's parent is the view's content item, so the view is two levels up. Only children are
  // passed in, so the first parent is never null.
  QQuickItem* list = item.parentItem()->parentItem();
  const QVariant index = item.property("index");
  if (list == nullptr || !list->inherits("QQuickItemView") || !index.isValid()) return false;
  QQuickItem* inUse = nullptr;
  QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, inUse), Q_ARG(int, index.toInt()));
  // A spare row can still carry an old index. The view then names another row for that index, or
  // none.
  return inUse != &item;
}

QString NameOfControl(QQuickItem& item) {
  // Accessible is an attached property, which needs the item's QML context to be resolved.
  const QString named = QQmlProperty::read(&item, "Accessible.name", qmlContext(&item)).toString();
  return named.isEmpty() && item.inherits("QQuickAbstractButton") ? item.property("text").toString() : named;
}

}  // namespace

bool Matches(const QQuickItem& item, const QString& name) {
  return name.endsWith('*') ? item.objectName().startsWith(name.chopped(1)) : item.objectName() == name;
}

QList<QQuickItem*> ShownItems(QQuickItem& root) {
  if (!root.isVisible()) return {};
  QList<QQuickItem*> items{&root};
  for (QQuickItem* child : root.childItems()) {
    if (!IsSpareRow(*child)) items += ShownItems(*child);
  }
  return items;
}

QList<QQuickItem*> FindItems(QQuickItem& root, const QString& path) {
  QList<QQuickItem*> found;
  const QString name = path.section('/', 0, 0);
  const QString rest = path.section('/', 1);
  for (QQuickItem* item : ShownItems(root)) {
    if (!Matches(*item, name) || !IsOnTop(*item)) continue;
    // The rest may lie at any depth, so levels between two names can be left out. An item under
    // two nested matches of the first name is found twice.
    found += rest.isEmpty() ? QList{item} : FindItems(*item, rest);
  }
  return found;
}

QString TextOfItem(QQuickItem& item) {
  QStringList texts;
  for (const QQuickItem* part : ShownItems(item)) {
    const bool isInput = part->inherits("QQuickTextInput") || part->inherits("QQuickTextEdit");
    if (!IsOnTop(*part) || !(isInput || part->inherits("QQuickText"))) continue;
    const QString text = part->property("text").toString();
    // An input that is asked for directly gives its raw text alone, even when empty.
    if (part == &item && isInput) return text;
    // Icon fonts keep their glyphs in the private-use range, so such a text is a picture and not
    // words.
    if (text.isEmpty() || text.front().category() == QChar::Other_PrivateUse) continue;
    const bool isPlain = isInput || part->property("textFormat").toInt() == Qt::PlainText;
    // Text not declared plain may hold markup: "<b>5</b> left" is read as "5 left".
    texts += isPlain ? text : QTextDocumentFragment::fromHtml(text).toPlainText();
  }
  return texts.join(' ');
}

QStringList Flaws(QQuickItem& root) {
  QStringList flaws;
  for (QQuickItem* item : ShownItems(root)) {
    if (!IsOnTop(*item)) continue;
    const QString what = QString("'%1' (%2)").arg(item->objectName(), item->property("text").toString());
    if (IsControl(*item)) {
      // Half a unit is allowed for rounding: 47.5 passes, 47 does not.
      if (std::min(item->width(), item->height()) < kTouchTarget - 0.5) flaws += what + " is too small to tap";
      if (NameOfControl(*item).isEmpty()) flaws += what + " has no accessible name";
      if (item->isEnabled() && !item->activeFocusOnTab() && !item->inherits("QQuickItemDelegate")) {
        flaws += what + " cannot be reached by keyboard";
      }
    } else if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
      const QRectF place = item->mapRectToScene(item->boundingRect());
      const bool spills = item->property("contentWidth").toReal() > item->width() + 2;
      // In a root 360 wide, a text may end at 361 and its content may be 2 wider than its item.
      if (spills || place.left() < -1 || place.right() > root.width() + 1) flaws += what + " does not fit";
    }
  }
  return flaws;
}

void ScrollIntoView(const QQuickItem& item) {
  // Goes from the inside out, so each outer view measures the item where the inner one has just
  // put it.
  for (QQuickItem* view = item.parentItem(); view != nullptr; view = view->parentItem()) {
    if (!view->inherits("QQuickFlickable")) continue;
    const QRectF place = item.mapRectToItem(view, item.boundingRect());
    // In a view 600 high, an item from 650 to 700 moves it by 100, one whose top is at -40 by -40,
    // and one fully in view not at all.
    const qreal distance = place.top() < 0 ? place.top() : std::max(0.0, place.bottom() - view->height());
    if (distance != 0) view->setProperty("contentY", view->property("contentY").toReal() + distance);
  }
}

QPoint CentreOf(const QQuickItem& item) { return item.mapToScene(item.boundingRect().center()).toPoint(); }
