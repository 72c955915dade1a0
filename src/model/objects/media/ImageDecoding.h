#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QSize>
#include <QtGui/QImage>

class QImageReader;

// How the program decodes a stored picture. The source's size always comes from the file's own
// header, never from what a record claims, and a picture is decoded straight at the size it is
// needed, so a large photo costs a small bitmap. Runs on any thread.
namespace ImageDecoding {

// No decode may allocate more than this.
inline constexpr int allocationLimitMegabytes = 256;

// Orientation applied, the allocation limit set.
void configure(QImageReader &reader);
// `size` scaled down to fit `cap` on its longer side, never below one pixel; unchanged when it
// fits.
QSize fitted(QSize size, int cap);

// The first image of the bytes, orientation applied, at most `cap` pixels on its longer side.
// Null when the header is unknown or damaged, or the decode is refused or fails.
QImage decodeCapped(const QByteArray &bytes, int cap);

} // namespace ImageDecoding
