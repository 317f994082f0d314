#pragma once

#include <QAbstractListModel>
#include <functional>
#include <vector>

#include "shell/ui/ViewState.h"

// A list as a view sees it: each delegate gets `row`, a map of what it shows, and hands back its `index`.
class RowModel : public QAbstractListModel {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(int, Count)
  VIEW_STATE(bool, IsLoading)
  // The list is known to be empty, as opposed to not loaded.
  VIEW_STATE(bool, NoItems)

 public:
  Q_INVOKABLE virtual void PulledPastEnd() {}

  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }
};

// Records and the function that presents one. Only the rows on screen are ever presented.
template <class T>
class Rows : public RowModel {
 public:
  using Presenter = std::function<QVariantMap(const T& record, int index)>;

  explicit Rows(Presenter present) : _present(std::move(present)) {}

  const std::vector<T>& Records() const { return _data; }
  // Null for an index that is no longer there: a tap can trail a change of the list.
  const T* At(int index) const { return index >= 0 && index < Size() ? &_data[index] : nullptr; }
  QVariantMap Row(int index) const { return _present(_data.at(index), index); }

  // Shows a loaded list from its top.
  void Set(std::vector<T> records) {
    Replace(std::move(records));
    NoItems = _data.empty();
  }

  // Back to not loaded.
  virtual void Clear() {
    Replace({});
    NoItems = false;
  }

  void Append(const std::vector<T>& records) {
    if (records.empty()) return;
    beginInsertRows({}, Size(), Size() + static_cast<int>(records.size()) - 1);
    _data.insert(_data.end(), records.begin(), records.end());
    endInsertRows();
    Count = Size();
    NoItems = false;
  }

  void RemoveIf(const std::function<bool(const T&)>& matches) {
    for (int row = Size() - 1; row >= 0; --row) {
      if (!matches(_data[row])) continue;
      beginRemoveRows({}, row, row);
      _data.erase(_data.begin() + row);
      endRemoveRows();
    }
    Count = Size();
    NoItems = _data.empty();
  }

  void Edit(int row, const std::function<void(T&)>& change) {
    if (At(row) == nullptr) return;
    change(_data[row]);
    emit dataChanged(index(row), index(row));
  }

  void EditAll(const std::function<void(T&)>& change) {
    std::ranges::for_each(_data, change);
    Refresh();
  }

  // Presents the rows again, for what depends on more than the record, such as a countdown.
  void Refresh() {
    if (!_data.empty()) emit dataChanged(index(0), index(Size() - 1));
  }

  int rowCount(const QModelIndex&) const override { return Size(); }
  QVariant data(const QModelIndex& at, int) const override { return At(at.row()) ? Row(at.row()) : QVariant(); }

 private:
  int Size() const { return static_cast<int>(_data.size()); }

  void Replace(std::vector<T> records) {
    beginResetModel();
    _data = std::move(records);
    endResetModel();
    Count = Size();
    IsLoading = false;
  }

  Presenter _present;
  std::vector<T> _data;
};
