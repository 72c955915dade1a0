#pragma once

#include <QtCore/QStringView>
#include <optional>

class QLocale;

// A number as a person types it in their own locale: with or without the currency symbol, with
// the locale's separators, with a typographic minus, or failing that in plain C notation. Never
// infinite or not a number. Any thread.
std::optional<double> parseLocalizedNumber(QStringView text, const QLocale &locale);

// A machine-readable number: strtod on the C locale, whatever the process locale. The whole
// text must be consumed and must not start with white space; "inf", "nan" and hexadecimal
// forms are read as strtod reads them; a value beyond the double range is none.
std::optional<double> parseCNumber(QStringView text);
