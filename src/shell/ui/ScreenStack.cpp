/*
 * Holds the model of screens and derives from their layers and order of opening what each may do.
 * Raise puts a screen last in _opened, and Arrange then sorts by layer and walks from the top down
 * to set depth, cover and input. A closed screen keeps its row and depth, but neither covers
 * others nor takes input.
 */
#include "shell/ui/ScreenStack.h"

#include <QCoreApplication>

void ScreenStack::Add(Screen& screen) {
  if (std::ranges::count(_rows, &screen) > 0) return;
  const int row = rowCount({});
  beginInsertRows({}, row, row);
  _rows.push_back(&screen);
  _opened.push_back(&screen);
  endInsertRows();
}

void ScreenStack::Raise(Screen& screen) {
  Add(screen);
  std::erase(_opened, &screen);
  _opened.push_back(&screen);
  Arrange();
}

void ScreenStack::Remove(Screen& screen) {
  const auto found = std::ranges::find(_rows, &screen);
  if (found == _rows.end()) return;
  screen.IsRetired = true;
  const int row = static_cast<int>(found - _rows.begin());
  beginRemoveRows({}, row, row);
  _rows.erase(found);
  std::erase(_opened, &screen);
  endRemoveRows();
  Arrange();
}

void ScreenStack::RetireScene() {
  // Iterates over a copy, since Remove erases from _rows.
  for (Screen* screen : std::vector(_rows)) {
    if (screen->_layer <= Screen::Layer::Game) Remove(*screen);
  }
  // A dropped view is only deleted at the next pass, and until then a binding of it, such as one of a list's rows,
  // would see its screen end. So they go now, before the screens.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ScreenStack::Arrange() {
  // Stable, so that within a layer the order of opening survives the sort.
  std::ranges::stable_sort(_opened, {}, &Screen::_layer);
  _top = nullptr;
  bool covered = false;
  bool buried = false;
  for (auto depth = std::ssize(_opened) - 1; depth >= 0; --depth) {
    Screen& screen = *_opened[depth];
    screen.Depth = static_cast<int>(depth);
    screen.IsCovered = covered;
    screen.IsBuried = buried;
    // With a page, a dialog and a banner open from the bottom up, the banner is interactive but
    // leaves _top null, so the dialog is interactive too and becomes _top. The page then gets no
    // input, yet is not covered, since only a Page covers.
    screen.IsInteractive = screen.IsOpen && _top == nullptr;
    if (!screen.IsOpen) continue;
    if (_top == nullptr && screen._look != Screen::Look::Banner) _top = &screen;
    covered = covered || screen._look == Screen::Look::Page;
    buried = buried || (screen._look == Screen::Look::Page && screen.IsPrepared);
  }
}

int ScreenStack::rowCount(const QModelIndex&) const { return static_cast<int>(_rows.size()); }

QVariant ScreenStack::data(const QModelIndex& index, int) const { return QVariant::fromValue(_rows.at(index.row())); }

QHash<int, QByteArray> ScreenStack::roleNames() const { return {{Qt::UserRole, "screen"}}; }
