#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QProperty>

// One line per piece of state: assigning it in C++ updates the view.
#define VIEW_STATE(Type, Name)                                       \
  Q_PROPERTY(Type Name READ Get##Name BINDABLE Bindable##Name FINAL) \
 public:                                                             \
  QProperty<Type> Name;                                              \
  Type Get##Name() const { return Name; }                            \
  QBindable<Type> Bindable##Name() { return &Name; }

// State that the view writes too, such as the text of an input.
#define VIEW_INPUT(Type, Name)                                                       \
  Q_PROPERTY(Type Name READ Get##Name WRITE Set##Name BINDABLE Bindable##Name FINAL) \
 public:                                                                             \
  QProperty<Type> Name;                                                              \
  Type Get##Name() const { return Name; }                                            \
  void Set##Name(const Type& value) { Name = value; }                                \
  QBindable<Type> Bindable##Name() { return &Name; }

// Shows the view a member object, declared separately, as the given type.
#define VIEW_PART(Type, Name)                          \
  Q_PROPERTY(Type* Name READ Get##Name CONSTANT FINAL) \
 public:                                               \
  Type* Get##Name() { return &Name; }

// A type that views name but never create.
#define QML_SCREEN \
  QML_ELEMENT      \
  QML_UNCREATABLE("Owned by C++")
