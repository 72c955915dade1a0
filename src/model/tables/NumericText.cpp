/*
 * Turns numbers as people type them into text that a C number parser accepts, using a locale's
 * separators taken from ICU. The cleaning steps run in a fixed order, from parentheses and signs
 * through currency to grouping and the decimal separator, and later steps rely on earlier ones.
 * The result is not checked on the way; the parser decides whether it is a number.
 */
#include "model/tables/NumericText.h"

#include "model/values/LocalizedNumber.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QByteArray>
#include <array>
#include <unicode/unum.h>

namespace {

constexpr std::array<char16_t, 4> dashVariants{u'\u2212', u'\u2013', u'\u2014', u'\uFF0D'};
constexpr std::array<char16_t, 4> spaceSeparators{u' ', u'\u00A0', u'\u202F', u'\u2009'};
const std::array currencyWords{
    QStringLiteral("R$"),  QStringLiteral("z\u0142"), QStringLiteral("zl"),
    QStringLiteral("kr"),  QStringLiteral("CHF"),     QStringLiteral("Fr."),
    QStringLiteral("EUR"), QStringLiteral("USD"),     QStringLiteral("GBP")};

bool isFilteredScalar(char32_t scalar)
{
    // Percent signs are dropped without scaling, so "12 %" becomes 12 and not 0.12.
    if (scalar == U'%' || scalar == U'\u066A')
        return true;
    if ((scalar >= 0x202A && scalar <= 0x202E) || (scalar >= 0x2066 && scalar <= 0x2069) ||
        scalar == 0x200E || scalar == 0x200F || scalar == 0x061C)
        return true;
    return QChar::category(scalar) == QChar::Symbol_Currency;
}

// Before U+0300 every code unit is a character of its own (CR LF aside, which holds no
// filtered scalar), so the common text needs no grapheme walk.
bool isOneUnitPerCharacter(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0300)
            return false;
    return true;
}

// Drops each character that is exactly one filtered scalar; longer characters stay whole.
QString withoutFilteredCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    // Text with a dollar or percent sign stays on this short path; a euro sign, at U+20AC, already
    // needs the walk below.
    if (isOneUnitPerCharacter(text)) {
        for (QChar c : text)
            if (!isFilteredScalar(c.unicode()))
                kept.append(c);
        return kept;
    }
    for (QStringView character : TextCharacters::graphemes(text)) {
        const QList<uint> scalars = character.toUcs4();
        if (scalars.size() != 1 || !isFilteredScalar(scalars.front()))
            kept.append(character);
    }
    return kept;
}

} // namespace

namespace {

QString icuNumberSymbol(const UNumberFormat *format, UNumberFormatSymbol symbol)
{
    constexpr int32_t capacity = 16;
    UChar buffer[capacity];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_getSymbol(format, symbol, buffer, capacity, &status);
    // A symbol that does not fit counts as missing. The explicit length below means no terminator
    // is needed.
    if (U_FAILURE(status) || length > capacity)
        return {};
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}

} // namespace

NumberSeparators NumberSeparators::ofIcuLocale(QByteArrayView icuLocale)
{
    // unum_open takes a null-terminated string here, which a view does not promise.
    const QByteArray locale = icuLocale.toByteArray();
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat *format =
        unum_open(UNUM_DECIMAL, nullptr, 0, locale.constData(), nullptr, &status);
    if (U_FAILURE(status))
        return {QStringLiteral("."), QStringLiteral(",")};
    NumberSeparators separators{icuNumberSymbol(format, UNUM_DECIMAL_SEPARATOR_SYMBOL),
                                icuNumberSymbol(format, UNUM_GROUPING_SEPARATOR_SYMBOL)};
    unum_close(format);
    if (separators.decimal.isEmpty())
        separators.decimal = QStringLiteral(".");
    return separators;
}

QString normalizedNumericText(QStringView input, const NumberSeparators &separators)
{
    using TextCharacters::trimmedWhitespaceAndNewlines;
    QString text = trimmedWhitespaceAndNewlines(input);
    const QString decimal = separators.decimal.isEmpty() ? QStringLiteral(".") : separators.decimal;

    bool negative = false;
    // Only the enclosing pair is taken off here; the minus it stands for is added at the end, once
    // the sign and separators are settled.
    if (text.size() >= 2 && text.startsWith(u'(') && text.endsWith(u')')) {
        text = trimmedWhitespaceAndNewlines(QStringView(text).sliced(1, text.size() - 2));
        negative = true;
    }
    for (char16_t dash : dashVariants)
        text.replace(QChar(dash), u'-');
    // Words go before single signs: otherwise "R$ 5" would lose its $ first and keep a stray R.
    for (const QString &word : currencyWords)
        text.remove(word, Qt::CaseInsensitive);
    text = trimmedWhitespaceAndNewlines(withoutFilteredCharacters(text));
    // Closes the gap after a sign: "− 5" is "- 5" by now and becomes "-5".
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.front() + trimmedWhitespaceAndNewlines(QStringView(text).sliced(1));

    const QString &grouping = separators.grouping;
    // Grouping goes before the decimal separator is rewritten: with "." grouping and "," decimal,
    // "1.234,5" becomes "1234,5" and then "1234.5", while the other order would strip both points.
    // Equal separators skip this step, which would otherwise remove the decimal one.
    if (!grouping.isEmpty() && grouping != decimal) {
        text.remove(grouping);
        // Where a locale groups with one kind of space the other kinds go too, so a typed plain
        // space works as well as a narrow one.
        if (grouping.size() == 1 &&
            std::ranges::find(spaceSeparators, grouping.front().unicode()) != spaceSeparators.end())
            for (char16_t space : spaceSeparators)
                text.remove(QChar(space));
    }
    if (decimal != QLatin1StringView("."))
        text.replace(decimal, QStringLiteral("."));
    // "(-5)" already has its minus and stays "-5".
    if (negative && !text.startsWith(u'-'))
        text.prepend(u'-');
    return text;
}

std::optional<double> tableNumberValue(QStringView text, const NumberSeparators &separators)
{
    return parseCNumber(normalizedNumericText(text, separators));
}
