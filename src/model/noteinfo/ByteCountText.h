#pragma once

#include <QtCore/QString>

// A byte count as the Note Info face writes it, in decimal units (1 KB is 1000 bytes):
// "0 bytes", "1 byte", "999 bytes", kilobytes whole, megabytes with one decimal, gigabytes and
// terabytes with two, trailing zeros of the fraction dropped ("1 MB", "1.6 MB"). Halves round
// up; a count that rounds to 1000 of a unit is written in the next. Below 1 is "0 bytes".
namespace ByteCountText {

QString text(qint64 bytes);

} // namespace ByteCountText
