#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>
#include <unicode/locid.h>

class QLocale;

// What ICU knows of currencies: the ISO codes in common use, a locale's own currency and its
// symbol. The code set is read once.
namespace SmartCalc {

icu::Locale icuLocale(const QLocale &locale);
// Lower-cased.
const QSet<QString> &isoCurrencyCodes();
// Whether a lower-cased word is one of them. Every code has three letters, so no other word
// reads the set in: words of other lengths, most of any text, never load it.
bool isIsoCurrencyCode(const QString &lowered);
std::optional<QString> localeCurrencyCode(const QLocale &locale);
std::optional<QString> localeCurrencySymbol(const QLocale &locale);

} // namespace SmartCalc
