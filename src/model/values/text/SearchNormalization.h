#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The one form in which a search query and the text searched meet: case, diacritics and
// character width folded, lower case under the current locale, hyphens read as spaces and every
// run of whitespace made one space. "Café-Menu  2024" and "cafe menu 2024" become the same text.
namespace SearchNormalization {

// Empty for text made only of whitespace and hyphens.
QString normalized(QStringView text);
// The pieces of `text` between whitespace of any kind, without empty ones.
QStringList words(QStringView text);

} // namespace SearchNormalization
