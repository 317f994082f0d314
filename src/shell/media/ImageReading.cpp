#include "shell/media/ImageReading.h"

void ReadAtMost(QImageReader& reader, int longest) {
  if (const QSize size = reader.size(); longest > 0 && std::max(size.width(), size.height()) > longest) {
    reader.setScaledSize(size.scaled(longest, longest, Qt::KeepAspectRatio).expandedTo({1, 1}));
  }
}
