#pragma once

#include <QImageReader>

// Has the reader read a picture no longer than `longest` on either side, in its own shape. A smaller one is read as it
// is, and so is every one when `longest` is not positive.
void ReadAtMost(QImageReader& reader, int longest);
