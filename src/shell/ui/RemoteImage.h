#pragma once

#include <QImage>
#include <QQuickPaintedItem>

#include "platform/Subscription.h"

// Draws the picture at a URL. A new URL blanks it and aborts the download before, so a recycled row never shows the
// picture of another record.
class RemoteImage : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString url MEMBER _url WRITE SetUrl NOTIFY changed FINAL)
  Q_PROPERTY(bool loaded READ IsLoaded NOTIFY changed FINAL)
  Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed FINAL)
  // Whether the whole picture shows, rather than as much as fills the item.
  Q_PROPERTY(bool fit MEMBER _fit NOTIFY changed FINAL)

 public:
  explicit RemoteImage(QQuickItem* parent = nullptr);

  void SetUrl(const QString& url);
  bool IsLoaded() const { return !_image.isNull(); }
  void paint(QPainter* painter) override;

 signals:
  void changed();

 private:
  void SetImage(const QImage& image);

  QString _url;
  qreal _radius = 0;
  bool _fit = false;
  QImage _image;
  Subscription _download;
};
