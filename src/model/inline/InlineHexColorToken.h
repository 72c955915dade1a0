#pragma once

#include "model/values/Rgb.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QList>

// A colour code in note text, such as "#1E90FF": a "#" and six digits 0-9 or upper-case A-F,
// with no ASCII letter, digit or "_" touching it on either side. The editor shows a square of
// the colour before it; nothing of it is stored.
struct InlineHexColorToken
{
    static constexpr qsizetype codeLength = 7;

    TextRange range; // the "#" and the six digits
    QString hex;     // the six digits

    bool operator==(const InlineHexColorToken &) const = default;

    // Every code of the text, in order; a code ends where the next search starts, so in
    // "#1E90FF#FF0000" only the first counts.
    static QList<InlineHexColorToken> scan(QStringView text);

    // The colour of the six digits, opaque; mid grey when they are not six hex digits.
    static Rgb swatchColor(QStringView hex);
    // Light colours take a dark outline, dark ones a light outline.
    static Rgb swatchOutline(const Rgb &fill);
};
