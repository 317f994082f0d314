#pragma once

#include <QQuickItem>

// Every item drawn at or under the root, parents first.
QList<QQuickItem*> ShownItems(QQuickItem& root);

// Whether the item has this object name, which may end in "*".
bool Matches(const QQuickItem& item, const QString& name);

// The shown items of the screen on top that a path names: object names from the outside in, joined by "/". A name may
// end in "*".
QList<QQuickItem*> FindItems(QQuickItem& root, const QString& path);

// All the text that an item draws.
QString TextOfItem(QQuickItem& item);

// What a player would stumble over on the screen on top: a control too small or without a name, or a text cut off.
QStringList Flaws(QQuickItem& root);

// Moves every list or page that holds the item so that the item is in view.
void ScrollIntoView(const QQuickItem& item);
QPoint CentreOf(const QQuickItem& item);
