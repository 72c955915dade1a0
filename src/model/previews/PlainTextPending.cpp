// STAND-IN, to be deleted when the plain-text family of rich note text lands.
#include "model/previews/PlainTextPending.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/FileAttachment.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

using namespace Qt::StringLiterals;

namespace PlainTextPending {

namespace {

// An empty result means there is no label to show: the language was not resolved, or it is exactly
// "Text" or "Plain Code". codeBlockLabel then writes the bare "[Code]" form.
QString languageLabel(const CodeSnippet &snippet)
{
    const std::optional<QString> language =
        CodeBlockLanguages::resolvedLanguage(snippet.language, snippet.code);
    if (!language || *language == u"Text" || *language == u"Plain Code")
        return {};
    // Line breaks become spaces so that the label stays on one line. The second trim is needed
    // once the backticks are gone: "` C++ `" has no outer spaces at first, turns into " C++ " and
    // ends as "c++".
    QString label = language->split(QLatin1Char('\n')).join(QLatin1Char(' ')).trimmed();
    label.remove(QLatin1Char('`'));
    return label.trimmed().toLower();
}

} // namespace

InlineRating ratingOfNote(const InlineRating &chip, const QList<InlineRating> &ratings)
{
    for (const InlineRating &own : ratings) {
        if (own.id == chip.id)
            return own;
    }
    return chip;
}

QString ratingStarText(const InlineRating &rating)
{
    // The half counts only below the maximum: 3 of 5 with a half gives 3.5, while 5 of 5 stays at
    // 5.
    const bool half = rating.hasHalfStar && rating.value < rating.maximum;
    return InlineRating::starText(rating.maximum, double(rating.value) + (half ? 0.5 : 0));
}

// An attachment that is no file, rating or tally marker is written as an image, so a new kind of
// chip needs its test above the last return.
QString chipText(const TextAttachment &attachment, const PreviewInputs &inputs)
{
    if (const auto fileID = StoredRichText::fileMarkerId(attachment.fileName)) {
        // Stays "file" when the note has no attachment record with the marker's id.
        QString name = QStringLiteral("file");
        for (const FileAttachment &file : inputs.fileAttachments) {
            if (file.id == *fileID) {
                name = file.filename;
                break;
            }
        }
        return u"\n[Attachment: " + name + u"]\n";
    }
    if (auto rating = InlineItemMarkers::rating(attachment)) {
        return ratingStarText(ratingOfNote(*rating, inputs.ratings));
    }
    // The prefix alone makes this a tally: a marker whose content cannot be read shows as a
    // counter at 0 instead of falling through to the image text.
    if (StoredRichText::markerId(InlineItemMarkers::tallyPrefix, attachment.fileName)) {
        const auto tally = InlineItemMarkers::tally(attachment);
        qint64 count = tally ? tally->count : 0;
        for (const InlineTally &own : inputs.tallies) {
            if (tally && own.id == tally->id) {
                count = own.count;
                break;
            }
        }
        return u"\u2212 " + QString::number(count) + u" +";
    }
    return attachment.fileName.isEmpty() ? u"\n[Image]\n"_s
                                         : u"\n[Image: " + attachment.fileName + u"]\n";
}

QString codeBlockLabel(const CodeSnippet &snippet)
{
    const QString label = languageLabel(snippet);
    return label.isEmpty() ? u"\n[Code]\n"_s : u"\n[Code \u00B7 " + label + u"]\n";
}

QString replacingCodeBlockPlaceholders(const QString &text, const QList<CodeSnippet> &blocks)
{
    // With no blocks the text keeps its U+FFFC characters; they are dropped only when there was at
    // least one block and the blocks have run out.
    if (blocks.isEmpty() || !text.contains(AttributedText::attachmentCharacter))
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype next = 0;
    for (QChar c : text) {
        if (c != AttributedText::attachmentCharacter)
            result += c;
        else if (next < blocks.size())
            result += codeBlockLabel(blocks.at(next++));
    }
    return result;
}

bool isBareAttachment(const TextAttachment *attachment)
{
    return !attachment || attachment->isPlaceholder() ||
           attachment->kind == AttachmentKind::Footnote;
}

bool isInlineChecklist(const TextAttachment *attachment, const TextAttributes &attributes)
{
    return (attachment && attachment->kind == AttachmentKind::Checklist) ||
           attributes.contains(TextAttribute::ChecklistId);
}

QString plainTextOfRichText(const AttributedText &text, const PreviewInputs &inputs)
{
    const QString &characters = text.text();
    QString result;
    result.reserve(characters.size());
    qsizetype nextBlock = 0;
    for (qsizetype p = 0; p < characters.size(); ++p) {
        if (characters.at(p) != AttributedText::attachmentCharacter) {
            result += characters.at(p);
            continue;
        }
        const TextAttachment *attachment = text.attachmentAt(p);
        // Tested before the code blocks: a checklist character may be known only by its
        // ChecklistId, and without an attachment it would pass as bare and use up a block's label.
        if (isInlineChecklist(attachment, text.attributesAt(p)))
            continue;
        // Bare characters and code-block chips draw on one queue of blocks in text order. With one
        // block and two such characters, the first gets the label; the second writes the
        // placeholder if it is bare and nothing if it is a code-block chip. The bare test comes
        // first because it also covers null.
        const bool codeBlock =
            isBareAttachment(attachment) || attachment->kind == AttachmentKind::CodeBlock;
        if (codeBlock && nextBlock < inputs.codeBlocks.size())
            result += codeBlockLabel(inputs.codeBlocks.at(nextBlock++));
        else if (attachment && attachment->kind == AttachmentKind::CodeBlock)
            continue;
        else if (isBareAttachment(attachment))
            result += inputs.placeholder.value_or(QString());
        else
            result += chipText(*attachment, inputs);
    }
    return result;
}

} // namespace PlainTextPending
