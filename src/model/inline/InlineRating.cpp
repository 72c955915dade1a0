/*
 * Turns star ratings into changed copies, into text and to and from JSON. The const methods copy
 * the rating, adjust the copy and return it, so the rating they are called on stays as it was.
 * Changing the value, changing the maximum and reading JSON keep one rule: a rating whose value
 * has reached its maximum has no half star.
 */
#include "model/inline/InlineRating.h"

#include "model/values/FieldRules.h"
#include "model/values/Identifier.h"
#include "model/values/JsonTry.h"

#include <algorithm>
#include <cmath>

InlineRating InlineRating::make()
{
    InlineRating rating;
    rating.id = Identifier::make();
    return rating;
}

double InlineRating::displayedValue() const
{
    // The comparison is repeated here because the fields are public, so a half star can be set on
    // a full rating; 5 of 5 with a half star still gives 5.0.
    return double(value) + (hasHalfStar && value < maximum ? 0.5 : 0.0);
}

InlineRating InlineRating::withValue(double requested) const
{
    const qint64 stars = std::clamp(maximum, fewestStars, mostStars);
    // Limiting to the star count comes before doubling, and NaN, infinities and negatives become
    // 0. With 3.3 of 5, doubled is 6.6, rounds to 7 and snaps to 3.5: value 3 and a half star.
    const double doubled =
        std::isfinite(requested) && requested > 0 ? 2 * std::min(requested, double(stars)) : 0;
    // std::round rounds halves away from zero.
    const double snapped = std::round(doubled) / 2;
    InlineRating changed = *this;
    changed.value = qint64(snapped);
    changed.hasHalfStar = changed.value < stars && snapped > double(changed.value);
    return changed;
}

InlineRating InlineRating::withMaximum(qint64 requested) const
{
    InlineRating changed = *this;
    changed.maximum = std::clamp(requested, fewestStars, mostStars);
    changed.value = std::clamp<qint64>(value, 0, changed.maximum);
    // Lowering the maximum can fill the rating: 4 and a half of 5 cut to 4 becomes 4 of 4 without
    // the half.
    if (changed.value == changed.maximum)
        changed.hasHalfStar = false;
    return changed;
}

QString InlineRating::starText(qint64 maximum, double value)
{
    const qint64 stars = std::clamp(maximum, fewestStars, mostStars);
    const double shown = std::isfinite(value) ? std::clamp(value, 0.0, double(stars)) : 0.0;
    const auto whole = qint64(std::floor(shown));
    const bool half = shown - double(whole) >= 0.5;
    QString text(whole, QChar(0x2605));
    if (half)
        text += QChar(0x00BD);
    // The count can't go negative: a half is found only when whole is below stars. For 2.5 of 5 it
    // is 5 - 2 - 1 = 2 white stars.
    text += QString(stars - whole - (half ? 1 : 0), QChar(0x2606));
    return text;
}

// Every key on its own: a missing or mistyped one takes its default, values are clamped.
JsonResult<InlineRating> Json<InlineRating>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    InlineRating rating;
    rating.id = FieldRules::identifier(*reader);
    rating.maximum = std::clamp(reader->lenient<qint64>("maximum", 5), InlineRating::fewestStars,
                                InlineRating::mostStars);
    // The maximum must be read first, since it bounds the value here and decides about the half
    // star below.
    rating.value = std::clamp<qint64>(reader->lenient<qint64>("value", 0), 0, rating.maximum);
    rating.isGold = reader->lenient("isGold", false);
    rating.hasHalfStar = reader->lenient("hasHalfStar", false) && rating.value < rating.maximum;
    return rating;
}

QJsonValue Json<InlineRating>::write(const InlineRating &value)
{
    JsonObjectWriter writer;
    writer.write("id", value.id);
    writer.write("value", value.value);
    writer.write("maximum", value.maximum);
    writer.write("isGold", value.isGold);
    writer.write("hasHalfStar", value.hasHalfStar);
    return writer.take();
}
