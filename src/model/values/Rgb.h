#pragma once

#include <QtCore/QString>
#include <optional>

class QColor;

// A colour in doubles, so colour maths matches the design's figures exactly; QColor is used
// only when painting.
struct Rgb
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const Rgb &) const = default;

    // Six upper-case hex digits without "#"; channels are clamped to 0...1 and rounded half
    // away from zero.
    QString hex() const;
    // Exactly six hex digits, either case, nothing else.
    static std::optional<Rgb> fromHex(QStringView sixDigits);
    static Rgb fromBytes(int red, int green, int blue, double alpha = 1);

    // WCAG relative luminance of the sRGB channels.
    double relativeLuminance() const;
    static double contrastRatio(const Rgb &a, const Rgb &b);

    Rgb withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }
    QColor toQColor() const;
    static Rgb fromQColor(const QColor &color);
};

// A channel in 0...1 as its 0...255 byte: clamped, rounded half away from zero.
int channelByte(double channel);
