/*
 * Holds a bundle to its rules using only its own content. `validate` stops at the first broken
 * rule, so the order of its checks decides which error is reported when several apply. Header and
 * counts come first, then text lengths, element counts, duplicate ids and declared sizes. Parsing
 * rich text and collecting attachment ids come last, so an oversized bundle is turned away before
 * its rich text is parsed.
 */
#include "model/export/shareable/ShareableNoteBundle.h"

#include "model/richtext/rtf/RtfdPackage.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QSet>

namespace {

using Kind = ShareableNoteBundle::Kind;
using Failure = std::unexpected<ShareableImportError>;

// Limits count what a reader sees as characters: 25 emoji of two units each are 50 units, yet stay
// within a limit of 40.
bool exceedsCharacters(QStringView text, qsizetype limit)
{
    // Each grapheme holds at least one UTF-16 unit: a short text cannot be over.
    return text.size() > limit && TextCharacters::graphemeCount(text) > limit;
}

// A V2 form that claims to be a flat package but does not read as one is malformed; other
// bytes are no package at all and leave the older RTF form to be looked at.
bool claimsFlatPackage(const QByteArray &data)
{
    return data.startsWith("rtfd");
}

// Measures the text of the form that can be read, preferring V2. When the flat package yields
// text, the older RTF is not looked at; when it parses but yields none, the RTF is measured
// instead. An RTF that gives no text is not an error here.
std::expected<void, ShareableImportError> checkRichText(const NoteRecord &note)
{
    if (note.richTextDataV2 && claimsFlatPackage(*note.richTextDataV2)) {
        if (!RtfdPackage::fromSerialized(*note.richTextDataV2))
            return Failure(ShareableImportError::BadFormat);
        if (const auto text = StoredRichText::attributedTextFromData(
                *note.richTextDataV2, StoredRichText::Format::FlatRtfd)) {
            if (exceedsCharacters(text->text(), ShareableNoteBundle::maxTextCharacters))
                return Failure(ShareableImportError::TooLarge);
            return {};
        }
    }
    if (note.richTextData) {
        const auto text =
            StoredRichText::attributedTextFromData(*note.richTextData, StoredRichText::Format::Rtf);
        if (text && exceedsCharacters(text->text(), ShareableNoteBundle::maxTextCharacters))
            return Failure(ShareableImportError::TooLarge);
    }
    return {};
}

} // namespace

// Adds up list sizes without looking inside the elements. An absent `headingRuns` adds nothing, so
// a note with only 10 font runs and 3 reminders counts 13.
qint64 noteElementCount(const NoteRecord &note)
{
    qint64 count = 0;
    visitObjectLists<NoteRecord>(
        [&](const char *, auto member) { count += (note.*member).size(); });
    count += note.inlineKeywords.size() + note.fontRuns.size() + note.reminders.size() +
             note.textReminderAnchorPositions.size();
    if (note.headingRuns)
        count += note.headingRuns->size();
    return count;
}

std::expected<QHash<QUuid, Kind>, ShareableImportError>
attachmentKindsByID(const QList<NoteRecord> &notes)
{
    QHash<QUuid, Kind> kinds;
    // Reports a repeat instead of inserting, since an insert would replace the kind stored
    // earlier. The map spans all notes, so an id shared by two notes is a repeat too.
    const auto add = [&](const QUuid &id, Kind kind) {
        if (kinds.contains(id))
            return false;
        kinds.insert(id, kind);
        return true;
    };
    for (const NoteRecord &note : notes) {
        // Once this turns false, the short-circuit stops further ids from being added, and the
        // note is refused after its four lists.
        bool distinct = true;
        for (const FloatingImage &image : note.floatingImages)
            distinct = distinct && add(image.id, Kind::Image);
        for (const FloatingVideo &video : note.floatingVideos)
            distinct = distinct && add(video.id, video.isAudioOnly ? Kind::Audio : Kind::Video);
        for (const FileAttachment &chip : note.fileAttachments)
            distinct = distinct && add(chip.id, Kind::File);
        for (const FloatingFileAttachment &card : note.floatingFileAttachments)
            distinct = distinct && add(card.id, Kind::File);
        if (!distinct)
            return Failure(ShareableImportError::BadFormat);
    }
    return kinds;
}

// Applies to a single file. `validate` checks only the sum of the declared sizes, so code handling
// the files has to apply this limit itself.
qint64 attachmentByteLimit(Kind kind)
{
    return kind == Kind::Video || kind == Kind::Audio ? ShareableNoteBundle::maxMediaBytes
                                                      : ShareableNoteBundle::maxImageOrFileBytes;
}

std::expected<void, ShareableImportError> ShareableNoteBundle::validate() const
{
    // The name is tested before the version, so a foreign file is not reported as too new. Version
    // 0, the default of an unfilled bundle, is refused; 1 and 2 pass, and 3 is too new.
    if (format != formatName || formatVersion < 1)
        return Failure(ShareableImportError::BadFormat);
    if (formatVersion > currentFormatVersion)
        return Failure(ShareableImportError::TooNew);
    if (notes.isEmpty())
        return Failure(ShareableImportError::Empty);
    if (notes.size() > maxNotes || attachments.size() > maxEntries)
        return Failure(ShareableImportError::TooLarge);
    for (const NoteRecord &note : notes) {
        if (exceedsCharacters(note.title, maxTitleCharacters) ||
            exceedsCharacters(note.text, maxTextCharacters))
            return Failure(ShareableImportError::TooLarge);
    }
    for (const NoteRecord &note : notes) {
        if (noteElementCount(note) > maxElementsPerNote)
            return Failure(ShareableImportError::TooLarge);
    }
    // Ids must be unique because an import maps each bundle id to one new note; two notes with one
    // id would share a key.
    QSet<QUuid> noteIDs;
    for (const NoteRecord &note : notes) {
        if (noteIDs.contains(note.id))
            return Failure(ShareableImportError::BadFormat);
        noteIDs.insert(note.id);
    }
    QSet<QUuid> entryIDs;
    for (const Entry &entry : attachments) {
        if (entryIDs.contains(entry.id))
            return Failure(ShareableImportError::BadFormat);
        entryIDs.insert(entry.id);
    }
    // Negative sizes are refused before being added, or they would make room for later entries.
    // The cap is 734,003,200 bytes: with 734,003,000 used, an entry of 200 passes and one of 201
    // does not.
    qint64 total = 0;
    for (const Entry &entry : attachments) {
        if (entry.bytes < 0)
            return Failure(ShareableImportError::BadFormat);
        // Both are non-negative, so the sum cannot leave the range before it passes the cap.
        if (entry.bytes > maxTotalBytes - total)
            return Failure(ShareableImportError::TooLarge);
        total += entry.bytes;
    }
    for (const NoteRecord &note : notes) {
        if (auto checked = checkRichText(note); !checked)
            return checked;
    }
    // Only the failure matters here; the map itself is dropped.
    if (auto kinds = attachmentKindsByID(notes); !kinds)
        return Failure(kinds.error());
    return {};
}
