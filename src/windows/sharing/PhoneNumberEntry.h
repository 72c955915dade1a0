#pragma once

#include <QtCore/QString>
#include <optional>

// What the user types as the number to send notes to.
namespace PhoneNumberEntry {

// Characters with the Unicode numeric property: digits of any script, fractions, numerals.
qsizetype numericCount(QStringView text);
// The entry without surrounding white space and line breaks when it holds at least seven
// numeric characters; none otherwise.
std::optional<QString> accepted(const QString &entry);

} // namespace PhoneNumberEntry
