#pragma once

#include <QString>

// The one file that a form may carry.
struct MultipartBody {
  QByteArray rawData;
  QString FileName;
  QString Field = "file";
  QString Mimetype = "application/octet-stream";
};
