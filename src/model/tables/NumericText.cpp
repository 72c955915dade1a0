#include "model/tables/NumericText.h"

#include "model/values/TextCharacters.h"

#include <QtCore/QStringList>
#include <array>
#include <cctype>
#include <cstdlib>
#include <locale.h>

namespace {

bool isRemovedScalar(char32_t c)
{
    if (c == U'%' || c == 0x066A)
        return true;
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
        c == 0x200F || c == 0x061C)
        return true;
    return QChar::category(c) == QChar::Symbol_Currency;
}

// A character made of several scalars is kept whole.
QString withoutSignsAndMarks(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (QStringView cluster : TextCharacters::graphemes(text)) {
        const auto scalars = cluster.toUcs4();
        if (scalars.size() == 1 && isRemovedScalar(scalars.front()))
            continue;
        kept.append(cluster);
    }
    return kept;
}

bool isSpaceKind(const QString &separator)
{
    return separator == u" " || separator == u"\u00A0" || separator == u"\u202F" ||
           separator == u"\u2009";
}

} // namespace

QString normalizedNumericText(QStringView text, const NumberSeparators &separators)
{
    using TextCharacters::trimmedWhitespaceAndNewlines;
    QString working = trimmedWhitespaceAndNewlines(text);

    bool negative = false;
    if (working.startsWith(u'(') && working.endsWith(u')') && working.size() >= 2) {
        working = trimmedWhitespaceAndNewlines(QStringView(working).sliced(1, working.size() - 2));
        negative = true;
    }

    for (const char16_t dash : {u'\u2212', u'\u2013', u'\u2014', u'\uFF0D'})
        working.replace(QChar(dash), u'-');
    static const std::array currencyWords = {u"R$",  u"zł",  u"zl",  u"kr", u"CHF",
                                             u"Fr.", u"EUR", u"USD", u"GBP"};
    for (const char16_t *word : currencyWords)
        working.remove(QString::fromUtf16(word), Qt::CaseInsensitive);

    working = trimmedWhitespaceAndNewlines(withoutSignsAndMarks(working));

    if (working.startsWith(u'-') || working.startsWith(u'+'))
        working = working.front() + trimmedWhitespaceAndNewlines(QStringView(working).sliced(1));

    const QString &grouping = separators.grouping;
    if (!grouping.isEmpty() && grouping != separators.decimal) {
        working.remove(grouping);
        if (isSpaceKind(grouping)) {
            for (const char16_t space : {u' ', u'\u00A0', u'\u202F', u'\u2009'})
                working.remove(QChar(space));
        }
    }
    if (separators.decimal != u".")
        working.replace(separators.decimal, QStringLiteral("."));

    if (negative && !working.startsWith(u'-'))
        working.prepend(u'-');
    return working;
}

std::optional<double> tableNumberValue(QStringView text, const NumberSeparators &separators)
{
    // Qt sets the C library's locale from the environment, so plain strtod would read "1,5".
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QByteArray normalized = normalizedNumericText(text, separators).toUtf8();
    if (normalized.isEmpty() || std::isspace(static_cast<unsigned char>(normalized.front())))
        return std::nullopt;
    char *end = nullptr;
    const double value = strtod_l(normalized.constData(), &end, cLocale);
    if (end != normalized.constData() + normalized.size())
        return std::nullopt;
    return value;
}
