/*
 * Accepts or refuses typed text as a phone number by trimming it and counting numeric characters,
 * whatever its punctuation: "555-0100" has seven and passes, "555-010" has six and gives none.
 */
#include "windows/sharing/PhoneNumberEntry.h"

#include "model/values/text/TextCharacters.h"

namespace PhoneNumberEntry {

namespace {

constexpr qsizetype minimumNumericCharacters = 7;

} // namespace

qsizetype numericCount(QStringView text)
{
    qsizetype count = 0;
    // Whole code points, since a digit stored as a surrogate pair would otherwise match no number
    // category.
    for (const char32_t scalar : text.toUcs4()) {
        const QChar::Category category = QChar::category(scalar);
        if (category == QChar::Number_DecimalDigit || category == QChar::Number_Letter ||
            category == QChar::Number_Other)
            ++count;
    }
    return count;
}

std::optional<QString> accepted(const QString &entry)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(entry);
    if (numericCount(trimmed) < minimumNumericCharacters)
        return std::nullopt;
    return trimmed;
}

} // namespace PhoneNumberEntry
