#pragma once

#include <QtCore/QString>

class QLocale;

// Search folding: letter case and diacritics are ignored, the rest of the text is kept.
namespace TextFolding {

// Lower case under the locale, without combining marks after canonical decomposition
// ("Café" becomes "cafe").
QString foldedCaseAndDiacritics(QStringView text, const QLocale &locale);

// Case folded, without marks after compatibility decomposition, so that case, diacritics and
// character width are ignored ("Ｃａｆé" becomes "cafe"); independent of the locale.
QString foldedCaseDiacriticsAndWidth(QStringView text);

// Whether `text` contains `query` with case and diacritics ignored; "" is in every text.
bool containsIgnoringCaseAndDiacritics(QStringView text, QStringView query,
                                       const QLocale &locale);

// Whether `text` contains `query` with case, diacritics and width ignored; "" is in every
// text. The one containment test of the library's stack lists and note picker.
bool localizedStandardContains(QStringView text, QStringView query);

} // namespace TextFolding
