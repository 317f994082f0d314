#pragma once

#include <QAbstractListModel>
#include <vector>

#include "platform/Service.h"
#include "shell/ui/Screen.h"

// The screens that the window draws, and which of them is on top.
class ScreenStack : public QAbstractListModel, public Service<ScreenStack> {
  Q_OBJECT
  QML_SCREEN

 public:
  void Add(Screen& screen);
  void Raise(Screen& screen);
  void Remove(Screen& screen);
  // Deletes the views of the scene's screens. This comes before their end, so that no binding sees half a screen.
  void RetireScene();
  void Arrange();

  // The open page or dialog that takes the input, if any.
  Screen* Top() const { return _top; }

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  // The model's rows never move, so that their views stay; _opened has the same screens by time of opening.
  std::vector<Screen*> _rows;
  std::vector<Screen*> _opened;
  Screen* _top = nullptr;
};
