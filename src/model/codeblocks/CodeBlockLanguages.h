#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

// What a block's stored language means, the language detected from its code when it names
// none, and whether pasted text looks like code.
namespace CodeBlockLanguages {

// The languages the "Language" menus offer, in their order; detection gives only these.
const QStringList &menuLanguages();
// The language trimmed of white space and line breaks; none when that is empty or "Code" in
// any case.
std::optional<QString> explicitLanguage(const std::optional<QString> &language);
// The explicit language, else the detected one (cached per code text).
std::optional<QString> resolvedLanguage(const std::optional<QString> &language,
                                        const QString &code);
// The first of 24 ordered rules over the first 65,536 characters that holds; none when
// nothing fits. Uncached.
std::optional<QString> detect(const QString &code);
// The file extension of the resolved language ("py", "sh" ...); none for "Plain Code", "Text"
// and names without one.
std::optional<QString> fileExtension(const std::optional<QString> &language, const QString &code);

// Pasted plain text of at least three lines whose indentation, brackets, keywords or shebang
// make it look like code.
bool looksLikeCode(const QString &text);
// A line indented by spaces or tabs that is not an indented list item ("- a", "2. b").
bool isIndentedCodeLine(const QString &line, const QString &bulletCharacters);

// The detection cache holds whole code texts as keys; its cost is what they occupy.
struct DetectionCacheUsage
{
    qsizetype entries = 0;
    qsizetype cost = 0;
};
inline constexpr qsizetype detectionCacheCostLimit = 8 * 1024 * 1024;
inline constexpr qsizetype detectionCacheCountLimit = 128;
DetectionCacheUsage detectionCacheUsage();
void clearDetectionCache();

} // namespace CodeBlockLanguages

// The contents of a text's lines without their terminators (LF, VT, FF, CR, CR LF, U+0085,
// U+2028, U+2029), with an empty last line after a final break; an empty text is one empty line.
// At most `limit` lines are returned when one is given.
QStringList splitCodeLines(const QString &text, std::optional<qsizetype> limit = std::nullopt);
bool codeEndsWithLineBreak(QStringView text);
