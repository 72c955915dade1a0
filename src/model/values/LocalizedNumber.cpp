/*
 * Parses numbers in two stages: typed text loses its currency symbol and is tried in the given
 * locale, then goes to the C-locale parser if that fails. Both functions report failure as an
 * empty optional.
 */
#include "model/values/LocalizedNumber.h"

#include <QtCore/QLocale>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

constexpr char16_t typographicMinus = 0x2212;

locale_t cNumericLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

} // namespace

std::optional<double> parseLocalizedNumber(QStringView input, const QLocale &locale)
{
    QString text = input.trimmed().toString();
    text.replace(QChar(typographicMinus), u'-');
    // The sign is set aside so that a currency symbol behind it is found too: "-$5" splits into
    // "-" and "$5", then rejoins as "-5".
    QString sign;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        sign = text.first(1);
        text = text.sliced(1).trimmed();
    }
    const QString currency = locale.currencySymbol();
    if (!currency.isEmpty()) {
        if (text.startsWith(currency))
            text = text.sliced(currency.size());
        if (text.endsWith(currency))
            text.chop(currency.size());
        text = text.trimmed();
    }
    const QString candidate = sign + text;

    bool ok = false;
    double value = locale.toDouble(candidate, &ok);
    if (!ok) {
        const std::optional<double> c = parseCNumber(candidate);
        if (!c)
            return std::nullopt;
        value = *c;
    }
    // The C parser lets "inf" and "nan" through, so they are dropped here.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> parseCNumber(QStringView text)
{
    if (text.isEmpty() || text.front().isSpace())
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    char *end = nullptr;
    errno = 0;
    const double value = strtod_l(bytes.constData(), &end, cNumericLocale());
    if (end != bytes.constData() + bytes.size())
        return std::nullopt;
    // Underflow can set ERANGE too, so the value must also be infinite: "1e999" gives none, while
    // a literal "inf" leaves errno at 0 and passes.
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}
