#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>

// Draws an image once, at its own size. Moving and scaling the item then costs no painting.
class PhotoItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QImage image MEMBER _image NOTIFY changed FINAL)

 public:
  explicit PhotoItem(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {
    setMipmap(true);
    setFillColor(Qt::white);
    connect(this, &PhotoItem::changed, this, [this] {
      setSize(_image.size());
      update();
    });
  }

  void paint(QPainter* painter) override { painter->drawImage(boundingRect(), _image); }

 signals:
  void changed();

 private:
  QImage _image;
};
