/*
 * Flattens rich text in one pass from start to end. Ordinary units are copied, surrogate sequences
 * are taken whole, and attachment characters are handed to PlainTextWalk, which looks up their
 * wording in the PlainTextSources. Code blocks and images are matched by order of appearance, file
 * chips, ratings and tallies by id. Redaction is applied last, to each finished piece.
 */
#include "model/plaintext/PlainTextOfRichText.h"

#include "model/note/record/NoteRecord.h"
#include "model/plaintext/RichTextChips.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/RedactedText.h"
#include "model/richtext/StoredRichText.h"

#include <QtCore/QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

// Keeps references to the text and the sources, so both must outlive it. Its counters only move
// forward: attachmentPiece has to be called once for each attachment character, in text order, or
// later code blocks and images get the wrong content.
class PlainTextWalk
{
public:
    PlainTextWalk(const AttributedText &text, const PlainTextSources &sources)
        : m_text(text), m_sources(sources)
    {
    }

    QString attachmentPiece(qsizetype position)
    {
        const TextAttachment *attachment = m_text.attachmentAt(position);
        if (isBare(attachment))
            return barePiece();
        // A code block attachment with no block left gives nothing, whereas a bare one falls back
        // to the placeholder text.
        if (attachment->kind == AttachmentKind::CodeBlock)
            return nextCodeBlock().value_or(QString());
        if (const auto id = fileChipID(*attachment))
            return u"\n[Attachment: "_s + fileChipName(*id) + u"]\n"_s;
        if (const auto rating = ratingFromChip(*attachment))
            return ratingText(*rating);
        if (const auto id = tallyChipID(*attachment))
            return u"− "_s + QString::number(tallyCount(*id, *attachment)) + u" +"_s;
        return imagePiece(*attachment);
    }

private:
    // The editor's own inline checklists and footnotes are rebuilt from the note's records
    // and are stored as bare placeholders; they read the same here.
    static bool isBare(const TextAttachment *attachment)
    {
        return !attachment || attachment->isPlaceholder() ||
               attachment->kind == AttachmentKind::Checklist ||
               attachment->kind == AttachmentKind::Footnote;
    }

    std::optional<QString> nextCodeBlock()
    {
        if (m_codeBlocksUsed >= m_sources.codeBlocks.size())
            return std::nullopt;
        return codeBlockPlainText(m_sources.codeBlocks.at(m_codeBlocksUsed++),
                                  m_sources.codeBlockForm);
    }

    QString barePiece()
    {
        // Bare placeholders and code block attachments draw on the same counter. With one of each
        // in the text, the first takes block 0 and the second block 1.
        if (auto block = nextCodeBlock())
            return *block;
        return m_sources.placeholder.value_or(QString());
    }

    QString fileChipName(const QUuid &id) const
    {
        // A name supplied for the chip wins over the record's filename.
        if (const auto named = m_sources.fileChipNames.constFind(id);
            named != m_sources.fileChipNames.cend())
            return *named;
        for (const FileAttachment &file : m_sources.fileAttachments)
            if (file.id == id)
                return file.filename;
        return u"file"_s;
    }

    QString ratingText(InlineRating rating) const
    {
        for (const InlineRating &own : m_sources.ratings)
            if (own.id == rating.id) {
                // The record's rating replaces the one read from the chip, which serves only when
                // no record has its id.
                rating = own;
                break;
            }
        // A half star counts only below the maximum: 3 of 5 with a half reads as 3.5, while 5 of 5
        // with a half stays 5.
        const double half = rating.hasHalfStar && rating.value < rating.maximum ? 0.5 : 0;
        return InlineRating::starText(rating.maximum, double(rating.value) + half);
    }

    qint64 tallyCount(const QUuid &id, const TextAttachment &attachment) const
    {
        for (const InlineTally &tally : m_sources.tallies)
            if (tally.id == id)
                return tally.count;
        // Without a matching record the count stored with the attachment is used, then 0.
        return archiveTallyCount(attachment).value_or(0);
    }

    QString imagePiece(const TextAttachment &attachment)
    {
        QString name = m_imagesSeen < m_sources.imageNames.size()
                           ? m_sources.imageNames.at(m_imagesSeen)
                           : QString();
        // Counted even when no name was found, so that later images keep their own entries in
        // imageNames.
        ++m_imagesSeen;
        if (name.isEmpty())
            name = attachment.fileName;
        return name.isEmpty() ? u"\n[Image]\n"_s : u"\n[Image: "_s + name + u"]\n"_s;
    }

    const AttributedText &m_text;
    const PlainTextSources &m_sources;
    qsizetype m_codeBlocksUsed = 0;
    qsizetype m_imagesSeen = 0;
};

// The end of the character sequence that starts with the surrogate at position.
qsizetype composedSequenceEnd(QTextBoundaryFinder &graphemes, qsizetype position)
{
    graphemes.setPosition(position);
    const qsizetype end = graphemes.toNextBoundary();
    // The finder gives -1 when no boundary follows; moving on by one unit keeps the caller's loop
    // advancing.
    return end > position ? end : position + 1;
}

} // namespace

PlainTextSources PlainTextSources::ofNote(const NoteRecord &note)
{
    // Copies only what the record holds; the other fields keep their defaults until the caller
    // sets them.
    PlainTextSources sources;
    sources.codeBlocks = note.codeBlocks;
    sources.fileAttachments = note.fileAttachments;
    sources.tallies = note.inlineTallies;
    sources.ratings = note.inlineRatings;
    return sources;
}

QString plainTextOfRichText(const AttributedText &text, const PlainTextSources &sources)
{
    if (text.isEmpty())
        return {};
    const QString &units = text.text();
    const QList<TextRange> redacted =
        sources.redactBlackout ? RedactedText::redactedStretches(text) : QList<TextRange>();
    // Moves forward only, which relies on the stretches being in text order.
    qsizetype redactedCursor = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, units);
    PlainTextWalk walk(text, sources);

    QString result;
    result.reserve(units.size());
    qsizetype position = 0;
    while (position < units.size()) {
        const QChar unit = units.at(position);
        const qsizetype start = position;
        QString piece;
        if (unit == AttributedText::attachmentCharacter) {
            // Built even when it will be hidden, because the call also uses up the code block or
            // image; skipping it would shift the ones that follow.
            piece = walk.attachmentPiece(position);
            ++position;
        } else if (unit.isSurrogate()) {
            position = composedSequenceEnd(graphemes, position);
            piece = units.sliced(start, position - start);
        } else {
            piece = unit;
            ++position;
        }
        while (redactedCursor < redacted.size() && redacted.at(redactedCursor).end() <= start)
            ++redactedCursor;
        // The piece is hidden as soon as it overlaps a stretch. With a stretch from 2 to 5, a
        // surrogate pair at 1 and 2 is hidden whole.
        const bool hidden =
            redactedCursor < redacted.size() && redacted.at(redactedCursor).location < position;
        // One space stands for the whole piece, so a hidden emoji or attachment does not show its
        // length.
        result.append(hidden ? u" "_s : piece);
    }
    return result;
}

std::optional<AttributedText> recordRichText(const NoteRecord &record)
{
    return StoredRichText::attributedTextFromStoredRichText(record.richTextDataV2,
                                                            record.richTextData);
}
