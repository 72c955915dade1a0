#pragma once

#include <QtCore/QString>

// The character classes the reminder suggestion rules share, over UTF-16 units: a surrogate
// unit is neither blank nor alphanumeric.
namespace SuggestText {

bool isSpaceUnit(QChar c);        // white space or a line break
bool isAlphanumericUnit(QChar c); // letters, marks and numbers
bool isAlphanumericScalar(uint scalar);
QString trimmedSpace(const QString &text);

} // namespace SuggestText
