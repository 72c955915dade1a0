/*
 * Turns a byte count into translated, locale-formatted text using integer arithmetic only. text()
 * picks the largest unit that fits, scales the count to that unit's last shown decimal, moves up a
 * unit if rounding reached 1000, and number() then writes the digits.
 */
#include "model/noteinfo/ByteCountText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <array>

namespace ByteCountText {

namespace {

struct Unit
{
    const char *format;
    int exponent; // of 1000
    int decimals;
};

// Must stay in ascending order, since text() walks it upwards. The formats are only marked here
// and translated on each call.
const std::array<Unit, 4> units{{
    {QT_TRANSLATE_NOOP("ByteCountText", "%1 KB"), 1, 0},
    {QT_TRANSLATE_NOOP("ByteCountText", "%1 MB"), 2, 1},
    {QT_TRANSLATE_NOOP("ByteCountText", "%1 GB"), 3, 2},
    {QT_TRANSLATE_NOOP("ByteCountText", "%1 TB"), 4, 2},
}};

qint64 powerOfTen(int exponent)
{
    qint64 value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

// The count in hundredths, tenths or wholes of the unit, halves rounded up, without overflow.
qint64 scaledCount(qint64 bytes, const Unit &unit)
{
    // For megabytes this is 10^(6-1) = 100,000, so 1,550,000 bytes give 15 with 50,000 left over,
    // which rounds up to 16 and reads 1.6 MB.
    const qint64 divisor = powerOfTen(3 * unit.exponent - unit.decimals);
    qint64 scaled = bytes / divisor;
    if ((bytes % divisor) * 2 >= divisor)
        ++scaled;
    return scaled;
}

QString number(qint64 scaled, int decimals)
{
    const QLocale locale;
    const qint64 one = powerOfTen(decimals);
    QString digits = locale.toString(scaled / one);
    qint64 fraction = scaled % one;
    // Scaled 150 with two decimals becomes 1.5, while 105 keeps its zero through the padding below
    // and becomes 1.05.
    while (decimals > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    if (decimals > 0)
        digits += locale.decimalPoint() +
                  QStringLiteral("%1").arg(fraction, decimals, 10, QLatin1Char('0'));
    return digits;
}

} // namespace

QString text(qint64 bytes)
{
    if (bytes < 1000) {
        const qint64 count = bytes < 1 ? 0 : bytes;
        const char *format = count == 1 ? QT_TRANSLATE_NOOP("ByteCountText", "%1 byte")
                                        : QT_TRANSLATE_NOOP("ByteCountText", "%1 bytes");
        return QCoreApplication::translate("ByteCountText", format).arg(QLocale().toString(count));
    }
    std::size_t index = 0;
    // The last unit has no upper limit, so larger counts stay in terabytes.
    while (index + 1 < units.size() && bytes >= powerOfTen(3 * units[index + 1].exponent))
        ++index;
    qint64 scaled = scaledCount(bytes, units[index]);
    // 999,500 bytes round to 1000 KB, so they are scaled again from the original bytes, giving 10
    // tenths, or 1 MB.
    if (index + 1 < units.size() && scaled >= 1000 * powerOfTen(units[index].decimals)) {
        ++index;
        scaled = scaledCount(bytes, units[index]);
    }
    const Unit &unit = units[index];
    return QCoreApplication::translate("ByteCountText", unit.format)
        .arg(number(scaled, unit.decimals));
}

} // namespace ByteCountText
