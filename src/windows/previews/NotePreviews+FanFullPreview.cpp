/*
 * Builds the full-length preview of one note: its body from the rich sidecar or else from the
 * record's plain text, then the minis of its objects, its inline chips and a paragraph layout that
 * joins them. The steps lean on each other: the minis are placed in the finished body, and the
 * layout splits that same body into lines. The result is neither cached nor stored, unlike the
 * body of a card.
 */
#include "windows/previews/NotePreviews.h"

#include "model/previews/CardBodySegments.h"
#include "model/previews/InlineLinePlans.h"
#include "model/previews/InlineReminderPreviews.h"
#include "model/previews/NotePreviewBuilder.h"
#include "model/previews/PreviewReminderAnchors.h"
#include "model/previews/fan/FanFullPreview.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/richtext/StoredRichText.h"
#include "store/NoteStore.h"
#include "store/files/FileExistenceCache.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

namespace {

// The sidecar's bytes as the flat package, else as RTF.
std::optional<AttributedText> sidecarRichText(const std::optional<QByteArray> &data)
{
    if (!data)
        return std::nullopt;
    for (const auto format : {StoredRichText::Format::FlatRtfd, StoredRichText::Format::Rtf}) {
        if (auto text = StoredRichText::attributedTextFromData(*data, format))
            return std::move(*text);
    }
    // Bytes that neither format can read end up like a missing sidecar, so the caller falls back
    // to the plain body.
    return std::nullopt;
}

// Lines split at each line feed that is a character of its own: a "\r\n" pair stays whole.
QStringList linesKeepingCrLf(const QString &body)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        // The text "a\r\nb\nc" gives two lines, "a\r\nb" and "c": the first line feed follows a
        // carriage return and is passed over.
        if (body.at(i) == QLatin1Char('\n') && (i == 0 || body.at(i - 1) != QLatin1Char('\r'))) {
            lines.append(body.sliced(start, i - start));
            start = i + 1;
        }
    }
    // The remainder is added even when empty, so a body ending in a line feed gets a last empty
    // line and an empty body gives one empty line.
    lines.append(body.sliced(start));
    return lines;
}

} // namespace

std::optional<FanFullPreview> NotePreviews::fanFullPreview(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record || (record->isLocked && !m_windows.isNoteUnlocked(noteID)))
        return std::nullopt;

    FanFullPreview preview;
    preview.noteID = noteID;
    if (const auto richText = sidecarRichText(m_store.readRTFDSidecar(*record))) {
        NotePreviewPair pair = NotePreviewBuilder::fromRichText(
            *richText, *record, NotePreviewBuilder::lookOf(*record), NotePreviewFormat::fullLength);
        preview.body = std::move(pair.body);
        preview.attributed = std::move(pair.attributed);
    } else {
        preview.body = NotePreviewBuilder::plainBody(*record, NotePreviewFormat::fullLength);
    }
    preview.attributed = PreviewReminderAnchors::underliningReminderAnchors(
        *record, preview.attributed, preview.body);

    FileExistenceCache files;
    // Unlimited, so the cut to twelve objects and twelve dividers does not apply to the full text.
    preview.structureds = unplacedStructuredPreviews(*record, true, files);
    // Placing needs the attributed body to read as the plain one; otherwise the minis go unplaced.
    if (!preview.structureds.isEmpty() &&
        (!preview.attributed || preview.attributed->text() == preview.body))
        preview.structureds =
            placeObjectPreviews(std::move(preview.structureds), *record, preview.body);
    // The flag is true just for a note that has a lock and is unlocked at the moment; a note
    // without a lock passes false.
    preview.inlineReminders = InlineReminderPreviews::inlineReminderPreviews(
        *record, record->isLocked && m_windows.isNoteUnlocked(noteID), Date::now(),
        ReminderDateTexts::current());
    for (const InlineTally &tally : record->inlineTallies)
        preview.inlineTallies.append({tally.id, tally.count});

    const bool hasInlineItems =
        !preview.inlineReminders.isEmpty() || !preview.inlineTallies.isEmpty();
    if (!preview.structureds.isEmpty() || hasInlineItems) {
        FanCardTextLayout layout;
        // With minis the text is split at every line feed, so "a\r\nb" counts as two paragraphs;
        // with chips alone it stays one. The attributed lines and the inline plans below are made
        // for whichever list is chosen here, so it must be settled first.
        layout.paragraphs = preview.structureds.isEmpty() ? linesKeepingCrLf(preview.body)
                                                          : preview.body.split(QLatin1Char('\n'));
        // Kept only as one attributed line per paragraph.
        layout.attributedParagraphs =
            CardBodySegments::attributedLines(preview.attributed, layout.paragraphs.size());
        if (hasInlineItems)
            layout.inlinePlans = InlineLinePlans::makeInlineLinePlans(
                layout.paragraphs, preview.inlineReminders, preview.inlineTallies);
        preview.textLayout = std::move(layout);
    }
    return preview;
}
