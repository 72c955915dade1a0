/*
 * Recognises two kinds of names in formulas: cell addresses such as "B3", turned into zero-based
 * indices, and aggregate function names, matched without regard to case. Either lookup answers
 * none for a name it does not know.
 */
#include "model/tables/formulas/FormulaParser.h"

#include <QtCore/QList>
#include <limits>

std::optional<FormulaCellAddress> parseCellAddress(QStringView name)
{
    if (name.contains(u' '))
        return std::nullopt;
    QString letters;
    QString digits;
    for (char32_t c : name.toUcs4()) {
        if (QChar::isLetter(c)) {
            if (!digits.isEmpty())
                return std::nullopt;
            letters.append(QString::fromUcs4(&c, 1));
        } else if (QChar::isNumber(c)) {
            digits.append(QString::fromUcs4(&c, 1));
        } else {
            return std::nullopt;
        }
    }
    // The cap of seven letters also keeps the base-26 column sum far inside qint64.
    if (letters.isEmpty() || digits.isEmpty() || letters.toUcs4().size() > 7)
        return std::nullopt;

    qint64 column = 0;
    for (QChar c : letters.toUpper()) {
        if (c < u'A' || c > u'Z')
            return std::nullopt;
        // Letters are digits from 1 to 26: "AB12" gives 1 * 26 + 2 = 28, hence column index 27 and
        // row index 11.
        column = column * 26 + (c.unicode() - u'A' + 1);
    }
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 row = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Tested before multiplying, because signed overflow would be undefined; a row number too
        // large is refused.
        if (row > (largest - digit) / 10)
            return std::nullopt;
        row = row * 10 + digit;
    }
    if (row < 1)
        return std::nullopt;
    return FormulaCellAddress{column - 1, row - 1};
}

std::optional<FormulaAggregate> aggregateKind(QStringView name)
{
    if (name.compare(u"SUM", Qt::CaseInsensitive) == 0)
        return FormulaAggregate::sum;
    if (name.compare(u"AVG", Qt::CaseInsensitive) == 0 ||
        name.compare(u"MEAN", Qt::CaseInsensitive) == 0)
        return FormulaAggregate::avg;
    if (name.compare(u"MIN", Qt::CaseInsensitive) == 0)
        return FormulaAggregate::min;
    if (name.compare(u"MAX", Qt::CaseInsensitive) == 0)
        return FormulaAggregate::max;
    if (name.compare(u"COUNT", Qt::CaseInsensitive) == 0)
        return FormulaAggregate::count;
    return std::nullopt;
}
