/*
 * Makes random UUIDs, converts them to and from their text form and orders them without building
 * that text.
 */
#include "model/values/Identifier.h"

#include <algorithm>
#include <iterator>

namespace Identifier {

QUuid make()
{
    return QUuid::createUuid();
}

QString text(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> parse(QStringView text)
{
    if (text.size() != 36)
        return std::nullopt;
    // Positions 8, 13, 18 and 23 must hold a dash and the rest a hex digit, so text with a dash
    // elsewhere fails before Qt parses it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool dashPosition = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex =
            (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (dashPosition ? c != u'-' : !hex)
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

bool lessByText(const QUuid &a, const QUuid &b)
{
    // Upper-case hex text orders like the big-endian fields, compared without making either
    // (sorts call this often).
    if (a.data1 != b.data1)
        return a.data1 < b.data1;
    if (a.data2 != b.data2)
        return a.data2 < b.data2;
    if (a.data3 != b.data3)
        return a.data3 < b.data3;
    // The last eight bytes are compared as unsigned numbers, the first difference deciding, so
    // 0x7F comes before 0x80.
    return std::lexicographical_compare(std::begin(a.data4), std::end(a.data4), std::begin(b.data4),
                                        std::end(b.data4));
}

} // namespace Identifier
