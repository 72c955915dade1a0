/*
 * Keeps the list of file records in step with the chip characters in the text, and answers
 * questions about single chips. Changes meet in applyAttachments, which drops repeats and hands
 * the rest to m_changes; syncFromText feeds it the records in text order and renameAttachment an
 * edited copy of the list. Lookups start from a character, an id or a viewport point and end in
 * record, so a chip without a record gives no hit and is not redrawn.
 */
#include "editor/inline/files/FileAttachmentController.h"

#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/files/AttachmentCopySaver.h"
#include "editor/inline/files/FileChipText.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/TextGeometry.h"
#include "model/values/Identifier.h"

#include <QtCore/QSet>
#include <QtGui/QTextDocument>
#include <charconv>

namespace {

// The shortest text that reads back as the same number, always with a fraction ("20.0").
QString signatureNumber(double value)
{
    // The shortest form of a double takes at most 24 characters, so 32 suffice and the error code
    // needs no check.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    // The letter n catches "nan" and "inf", and e an exponent; 20 becomes "20.0", while 0.5 and
    // 1e+30 stay as they are.
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n'))
        text += QStringLiteral(".0");
    return text;
}

// Order is kept: A, B, A becomes A, B. Repeats are normal input, since a chip copied within the
// note yields its record twice.
FileAttachmentController::List firstOfEachID(const FileAttachmentController::List &attachments)
{
    FileAttachmentController::List kept;
    QSet<QUuid> seen;
    for (const FileAttachment &attachment : attachments) {
        if (seen.contains(attachment.id))
            continue;
        seen.insert(attachment.id);
        kept.append(attachment);
    }
    return kept;
}

} // namespace

// m_changes is the last member declared, so the list and onChange are already constructed when it
// receives them.
FileAttachmentController::FileAttachmentController(MirvoTextView &view)
    : saveCopy(&AttachmentCopySaver::saveCopy), m_view(view),
      // An undone rename shows the old name at once.
      m_changes(view, m_attachments, onChange, [this] { markChipsDirty(); })
{}

FileAttachmentController::~FileAttachmentController() = default;

// Repeats go before the comparison, so A, B, A against a stored A, B returns early and makes no
// undo step.
void FileAttachmentController::applyAttachments(const List &attachments)
{
    const List kept = firstOfEachID(attachments);
    if (kept == m_attachments)
        return;
    m_changes.replace(kept);
}

// With two ids and a theme the form is "id1,id2::accent|text|1.0|1.0|20.0"; without a theme it
// stops after "::". It is therefore never empty, and a cleared lastSignature always counts as
// different.
QString FileAttachmentController::currentSignature() const
{
    QStringList ids;
    for (const FileAttachment &attachment : m_attachments)
        ids.append(Identifier::text(attachment.id));
    QString signature = ids.join(u',') + QStringLiteral("::");
    if (theme) {
        signature += QStringList{theme->accentHex, theme->textHex, signatureNumber(theme->opacity),
                                 signatureNumber(theme->textOpacity),
                                 signatureNumber(theme->baseFontSize)}
                         .join(u'|');
    }
    return signature;
}

void FileAttachmentController::refreshChips()
{
    if (theme)
        markChipsDirty();
}

// Asks for a new layout of just the chip's one character, leaving text and formats alone.
void FileAttachmentController::markChipsDirty()
{
    QTextDocument &document = *m_view.document();
    for (const FileChipText::Character &chip : FileChipText::characters(document)) {
        if (record(chip.id))
            document.markContentsDirty(int(chip.position), 1);
    }
}

void FileAttachmentController::syncFromText()
{
    if (m_attachments.isEmpty())
        return;
    // Comparing ids is enough, because these records are copies out of m_attachments and their
    // other fields cannot differ.
    const List inText = attachmentsInTextOrder();
    const bool same = std::equal(inText.cbegin(), inText.cend(), m_attachments.cbegin(),
                                 m_attachments.cend(), [](const auto &a, const auto &b) {
                                     return a.id == b.id;
                                 });
    if (!same)
        applyAttachments(inText);
}

// A record whose chip has left the text drops out here, and a chip that has no record is passed
// over.
FileAttachmentController::List FileAttachmentController::attachmentsInTextOrder() const
{
    List found;
    for (const FileChipText::Character &chip : FileChipText::characters(*m_view.document())) {
        if (const FileAttachment *known = record(chip.id))
            found.append(*known);
    }
    return found;
}

// The pointer leads into m_attachments, so use it before the list is next changed.
const FileAttachment *FileAttachmentController::record(const QUuid &id) const
{
    for (const FileAttachment &attachment : m_attachments) {
        if (attachment.id == id)
            return &attachment;
    }
    return nullptr;
}

// The character itself is tested before its format, and the end position, equal to the text
// length, is already out of range.
std::optional<QUuid> FileAttachmentController::chipAttachmentID(qsizetype position) const
{
    const QTextDocument &document = *m_view.document();
    if (position < 0 || position >= m_view.textLength() ||
        document.characterAt(int(position)) != QChar::ObjectReplacementCharacter)
        return std::nullopt;
    return FileChipText::chipID(document, TextFormats::formatAt(document, position));
}

std::optional<FileAttachmentController::ChipRange>
FileAttachmentController::chipRange(const QUuid &id) const
{
    const QTextDocument &document = *m_view.document();
    for (const FileChipText::Character &chip : FileChipText::characters(document)) {
        if (chip.id != id)
            continue;
        // Qt reports the end of a paragraph as a separator character. A chip at 4 with one behind
        // it gives start 4, length 2; with other text or nothing behind it, length 1. If several
        // chips share the id, the first one is taken.
        const qsizetype next = chip.position + 1;
        const QChar after = next < m_view.textLength() ? document.characterAt(int(next)) : QChar();
        const bool newline = after == QChar::ParagraphSeparator || after == u'\n';
        return ChipRange{TextRange{chip.position, newline ? 2 : 1}, newline};
    }
    return std::nullopt;
}

std::optional<FileAttachmentController::ChipHit>
FileAttachmentController::chipHit(const QPointF &viewportPoint) const
{
    const std::optional<qsizetype> position = m_view.textGeometry().characterIndexAt(viewportPoint);
    const std::optional<QUuid> id = position ? chipAttachmentID(*position) : std::nullopt;
    if (!id || !record(*id))
        return std::nullopt;
    // An index alone is no hit: the point must also lie inside the box drawn for that character.
    const std::optional<QRectF> box = m_view.inlineItems().inlineItemBox(*position);
    if (!box || !box->contains(viewportPoint))
        return std::nullopt;
    return ChipHit{*id, *position, *box};
}

std::optional<QString> FileAttachmentController::fileURL(const QUuid &id) const
{
    const FileAttachment *known = record(id);
    if (!known || !sidecarURL)
        return std::nullopt;
    const QString path = sidecarURL(known->id, known->fileExtension);
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

void FileAttachmentController::renameAttachment(const QUuid &id, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!record(id) || trimmed.isEmpty())
        return;
    // The loop detaches this copy from m_attachments. Editing the stored list directly would leave
    // applyAttachments with two equal lists and no change to record.
    List renamed = m_attachments;
    for (FileAttachment &attachment : renamed) {
        if (attachment.id == id) {
            attachment.filename = trimmed;
            break;
        }
    }
    applyAttachments(renamed);
    // Names are not part of the signature, so it is cleared to make the next bridge update redraw
    // as well; the call below redraws now.
    lastSignature.clear();
    refreshChips();
}
