#pragma once

#include <QtCore/QString>

class QFont;

// The font metrics and wrapped text heights that geometry computed without a view needs. The
// standard measurer lays text out with QTextLayout; tests lend fixed figures.
class TextMeasurer
{
public:
    struct Metrics
    {
        double ascent = 0;
        double descent = 0; // positive, below the baseline
        double leading = 0;
        double capHeight = 0;

        bool operator==(const Metrics &) const = default;
        // Whole points: ceil(ascent + descent + leading).
        double lineHeight() const;
    };

    virtual ~TextMeasurer() = default;

    virtual Metrics metrics(const QFont &font) const = 0;
    // The height of the text wrapped by word into `width` (at least 1), rounded up; an empty
    // text measures 0.
    virtual double wrappedHeight(const QString &text, const QFont &font, double width) const = 0;

    // QTextLayout, one point to a pixel. Safe to share: it keeps no state.
    static const TextMeasurer &standard();
};
