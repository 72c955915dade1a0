#pragma once

// STAND-IN, to be deleted when the plain-text family of rich note text lands: the plain text of
// a note's rich text and the code-block labels, in the one form the previews ask for (code
// blocks as one-line labels, no file or image names, no redaction: previews mask first).

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class AttributedText;
struct CodeSnippet;
struct FileAttachment;
struct InlineRating;
struct InlineTally;
struct TextAttachment;
class TextAttributes;

namespace PlainTextPending {

struct PreviewInputs
{
    const QList<CodeSnippet> &codeBlocks;
    const QList<FileAttachment> &fileAttachments;
    const QList<InlineTally> &tallies;
    const QList<InlineRating> &ratings;
    // Written for a bare U+FFFC once the code blocks are used up.
    std::optional<QString> placeholder;
};

// "\n[Code · <label>]\n", or "\n[Code]\n" for a block without a resolved language.
QString codeBlockLabel(const CodeSnippet &snippet);
// Every U+FFFC of a record's plain text becomes the label of the next code block; those past
// the last block are dropped.
QString replacingCodeBlockPlaceholders(const QString &text, const QList<CodeSnippet> &blocks);
// The note's own record of a rating chip, else the chip's; and the stars it shows.
InlineRating ratingOfNote(const InlineRating &chip, const QList<InlineRating> &ratings);
QString ratingStarText(const InlineRating &rating);
// The text of a file, rating, tally or image chip.
QString chipText(const TextAttachment &attachment, const PreviewInputs &inputs);
// A U+FFFC with nothing behind it, as a footnote's character is.
bool isBareAttachment(const TextAttachment *attachment);
// An inline checklist's character: its items are not body text, and it is no code block's place.
bool isInlineChecklist(const TextAttachment *attachment, const TextAttributes &attributes);
QString plainTextOfRichText(const AttributedText &text, const PreviewInputs &inputs);

} // namespace PlainTextPending
