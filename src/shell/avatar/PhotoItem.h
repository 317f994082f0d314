#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>

// Draws an image once, at its own size. Moving and scaling the item then costs no painting.
class PhotoItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // A QImage, which is not a type that the QML tools know.
  Q_PROPERTY(QVariant image MEMBER _image NOTIFY changed FINAL)

 public:
  explicit PhotoItem(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {
    setMipmap(true);
    setFillColor(Qt::white);
    connect(this, &PhotoItem::changed, this, [this] {
      setSize(_image.value<QImage>().size());
      update();
    });
  }

  void paint(QPainter* painter) override { painter->drawImage(boundingRect(), _image.value<QImage>()); }

 signals:
  void changed();

 private:
  QVariant _image;
};
