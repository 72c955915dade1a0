#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

// What a block's stored language means. Detection from the text comes later: until then the
// resolved language is the explicit one.
namespace CodeBlockLanguages {

// The languages the "Language" menus offer, in their order.
const QStringList &menuLanguages();
// The language trimmed of white space and line breaks; none when that is empty or "Code" in
// any case.
std::optional<QString> explicitLanguage(const std::optional<QString> &language);
std::optional<QString> resolvedLanguage(const std::optional<QString> &language,
                                        const QString &code);

} // namespace CodeBlockLanguages

// The contents of a text's lines without their terminators (LF, VT, FF, CR, CR LF, U+0085,
// U+2028, U+2029), with an empty last line after a final break; an empty text is one empty line.
// At most `limit` lines are returned when one is given.
QStringList splitCodeLines(const QString &text, std::optional<qsizetype> limit = std::nullopt);
bool codeEndsWithLineBreak(QStringView text);
