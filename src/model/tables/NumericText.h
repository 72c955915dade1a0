#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <optional>

// The separators a locale writes numbers with. No decimal separator reads as ".".
struct NumberSeparators
{
    QString decimal = QStringLiteral(".");
    QString grouping;

    bool operator==(const NumberSeparators &) const = default;

    // The separators ICU writes the numbers of a locale ("de_DE") with, the ones a table's
    // number formats write: what a table shows, it reads back. "." and "," when ICU does not
    // know the locale.
    static NumberSeparators ofIcuLocale(QByteArrayView icuLocale);
};

// Reduces a number as people write it ("(1,234.50)", "€ 1.234,5", "− 5", "12 %") to the plain
// form a C number reader understands ("-1234.50"): accounting parentheses, dash variants,
// currency words and signs, percent signs, direction marks and grouping go, the decimal
// separator becomes ".". Text that is no number stays no number.
QString normalizedNumericText(QStringView text, const NumberSeparators &separators);

// The one number reading of table text: normalisation, then parseCNumber.
std::optional<double> tableNumberValue(QStringView text, const NumberSeparators &separators);
