#pragma once

#include <QtCore/QString>

// The plain-text form of a rating: black stars, a half sign, then white stars up to the
// maximum. The maximum is clamped to 1...10 and the count to 0...maximum.
namespace InlineRatingStars {

QString text(qint64 maximum, double count);

} // namespace InlineRatingStars
