#pragma once

#include <QtCore/QString>
#include <optional>

// The title rules that need only text; the record-level titles build on them.
namespace NoteTitles {

// The fixed fallback for a note without any title. It is not translated: numbering
// recognises untitled notes by it.
inline constexpr QStringView untitled = u"Untitled";

// The first meaningful body line without its list marker, cut to four space-separated words;
// nothing for a blank body.
std::optional<QString> fromBodyText(QStringView text);

// A stored "Untitled" or "Untitled <digits>" in the user's language; nothing for any other
// title.
std::optional<QString> localizedUntitled(QStringView title);

// Empty, or a title the program gives new notes: "Untitled", or "Untitled " followed only by
// numeric characters of any script (fractions and Roman numerals included).
bool isPlaceholderTitle(QStringView title);

QString localizedUntitledTitle();
QString localizedNumberedTitle(qint64 number);

} // namespace NoteTitles
