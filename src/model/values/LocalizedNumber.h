#pragma once

#include <QtCore/QStringView>
#include <optional>

class QLocale;

// A number as a person types it in their own locale: with or without the currency symbol, with
// the locale's separators, with a typographic minus, or failing that in plain C notation. Never
// infinite or not a number. Any thread.
std::optional<double> parseLocalizedNumber(QStringView text, const QLocale &locale);
