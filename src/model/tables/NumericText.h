#pragma once

#include <QtCore/QString>
#include <optional>

class QLocale;

// The separators a locale writes numbers with. No decimal separator reads as ".".
struct NumberSeparators
{
    QString decimal = QStringLiteral(".");
    QString grouping;

    static NumberSeparators of(const QLocale &locale);
};

// Reduces a number as people write it ("(1,234.50)", "€ 1.234,5", "− 5", "12 %") to the plain
// form a C number reader understands ("-1234.50"): accounting parentheses, dash variants,
// currency words and signs, percent signs, direction marks and grouping go, the decimal
// separator becomes ".". Text that is no number stays no number.
QString normalizedNumericText(QStringView text, const NumberSeparators &separators);

// The one number reading of table text: normalisation, then parseCNumber.
std::optional<double> tableNumberValue(QStringView text, const NumberSeparators &separators);
