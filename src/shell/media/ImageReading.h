#pragma once

#include <QImageReader>

// Has the reader read a picture no longer than `longest` on either side, in its own shape. A smaller one is read as it
// is, and so is every one when `longest` is not positive.
void ReadAtMost(QImageReader& reader, int longest);

// What a place of `place` pixels shows of a picture: the whole of it within the place when `whole`, else its middle, as
// much as covers the place. Only the part shown is scaled, so what comes back is never larger than the place, whatever
// the picture's shape.
QImage ScaledToPlace(const QImage& picture, QSize place, bool whole);
