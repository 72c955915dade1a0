/*
 * Rounds a byte count to tenths of a megabyte, then formats and translates it.
 */
#include "model/values/MegabytesText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <cmath>

QString megabytesText(qint64 bytes)
{
    // Rounding comes before the whole-number test, so 299,960,000 bytes become 3000 tenths and
    // print as 300.
    const double tenths = std::round(double(bytes) / 100'000.0);
    const QLocale locale;
    const QString number = std::fmod(tenths, 10.0) == 0.0 ? locale.toString(qint64(tenths / 10))
                                                          : locale.toString(tenths / 10, 'f', 1);
    return QCoreApplication::translate("ByteCount", "%1 MB").arg(number);
}
