#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>

struct InlineChecklistItem;
struct InlineFootnote;

// The small text pieces of a note's Markdown document, shared by the body and the object
// sections. Each is a pure function of its inputs.

// Footnote id to its number, from 1, for the footnotes that hold text, in the note's order.
using MarkdownFootnoteNumbers = QHash<QUuid, int>;
MarkdownFootnoteNumbers markdownFootnoteNumbers(const QList<InlineFootnote> &footnotes);

// U+FDD0, a non-character: a line holding only it stands for a floating divider.
const QString &markdownDividerMarker();

// The text on one line: line breaks become spaces, whitespace trimmed at both ends.
QString markdownSingleLine(QStringView text);
// A backslash before each of \ ` * _ [ ] < > ! # | ~ &, so the text reads as plain words
// wherever it stands.
QString markdownBackslashEscaped(QStringView text);
// The escaped single line: how titles, captions, names and labels are written.
QString markdownValueText(QStringView text);

// "attachments/" and the percent-encoded name; brackets and spaces are encoded too, since
// either would end a Markdown link destination.
QString markdownAttachmentLink(const QString &fileName);
// "- name *(missing)*" and the suffix, for an attachment whose file was not exported.
QString markdownMissingLine(const QString &name, const QString &suffix);
// A value within 0.01 of a whole number as that number ("12"), else with one decimal ("12.3");
// whole values past the 64-bit range keep every digit. A value that is not finite reads "0"
// (logged).
QString markdownNumberText(double value);
QString markdownAutolink(const QString &url);
// " [Footnote n]" for a numbered footnote, else nothing.
QString markdownFootnoteMarker(const std::optional<QUuid> &footnoteID,
                               const MarkdownFootnoteNumbers &numbers);

// "- [ ] text" or "- [x] text", indented two spaces per level, with progress and footnote;
// none for an item without text.
std::optional<QString> markdownChecklistItemLine(const InlineChecklistItem &item,
                                                 const MarkdownFootnoteNumbers &numbers);
QStringList markdownChecklistItemLines(const QList<InlineChecklistItem> &items,
                                       const MarkdownFootnoteNumbers &numbers);

// A word or phrase of the document in the user's language.
QString markdownLocalized(const char *text);
// The text trimmed of white space and line breaks, or the fallback when nothing is left.
QString markdownTrimmedOr(const std::optional<QString> &text, const QString &fallback);

// Nothing but whitespace (a line break counts as content).
bool isBlankMarkdownLine(QStringView line);
// "#", "##" … followed by a space.
bool isMarkdownHeadingLine(QStringView line);
