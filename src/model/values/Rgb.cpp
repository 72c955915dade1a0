/*
 * Converts colours between doubles, hex text, 0...255 bytes and QColor, and works out luminance
 * and contrast. Hex text is written through channelByte and read back through hexDigitValue and
 * fromBytes; it carries no alpha, so a colour read from it is opaque. Stored channels may lie
 * outside 0...1: the conversions out of the struct clamp them, while fromBytes keeps whatever its
 * numbers give.
 */
#include "model/values/Rgb.h"

#include <QtGui/QColor>
#include <algorithm>
#include <cmath>

int channelByte(double channel)
{
    // A NaN would pass through the clamp, and converting one to int is undefined, so it is caught
    // first.
    if (std::isnan(channel))
        return 0;
    // For example, 0.5 gives 127.5 and so 128.
    return int(std::round(std::clamp(channel, 0.0, 1.0) * 255.0));
}

QString Rgb::hex() const
{
    QString text;
    text.reserve(6);
    // Width 2 with a "0" fill keeps small bytes at two digits: 10 gives "0a", then "0A".
    for (double channel : {red, green, blue})
        text += QStringLiteral("%1").arg(channelByte(channel), 2, 16, QLatin1Char('0'));
    return text.toUpper();
}

static int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

std::optional<Rgb> Rgb::fromHex(QStringView sixDigits)
{
    if (sixDigits.size() != 6)
        return std::nullopt;
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigitValue(sixDigits[i * 2]);
        const int low = hexDigitValue(sixDigits[i * 2 + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i] = high * 16 + low;
    }
    return fromBytes(bytes[0], bytes[1], bytes[2]);
}

Rgb Rgb::fromBytes(int red, int green, int blue, double alpha)
{
    return {red / 255.0, green / 255.0, blue / 255.0, alpha};
}

double Rgb::relativeLuminance() const
{
    const auto linear = [](double c) {
        c = std::clamp(c, 0.0, 1.0);
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double Rgb::contrastRatio(const Rgb &a, const Rgb &b)
{
    const double la = a.relativeLuminance();
    const double lb = b.relativeLuminance();
    // The lighter colour goes on top, so argument order does not matter; white on black gives 1.05
    // / 0.05 = 21. Alpha plays no part.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Rgb::toQColor() const
{
    return QColor::fromRgbF(float(std::clamp(red, 0.0, 1.0)), float(std::clamp(green, 0.0, 1.0)),
                            float(std::clamp(blue, 0.0, 1.0)), float(std::clamp(alpha, 0.0, 1.0)));
}

Rgb Rgb::fromQColor(const QColor &color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}
