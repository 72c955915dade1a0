/*
 * Decides whether a note may be shared and turns a list of collected notes into a snapshot ready
 * to be written. Building one cleans copies of the notes, gathers a payload for each attachment
 * id, checks the counts and sizes, and then lists the attachments in the bundle, validates it and
 * encodes the manifest. Stored files are only measured here and travel as path and size. The
 * remaining functions supply the wording for refusals and for the save panel.
 */
#include "windows/export/shareable/ShareableExportContents.h"

#include "model/richtext/RedactedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"
#include "store/archive/ShareablePackageWriter.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace ShareableExportContents {

namespace {

using Kind = ShareableNoteBundle::Kind;

QString tr(const char *text)
{
    return QCoreApplication::translate("ShareableExport", text);
}

// The stored text as written, without the stored form's redaction rule: what a receiver
// would read.
std::optional<AttributedText> storedTextAsWritten(const NoteRecord &note)
{
    // The newer form wins; the older one is read only when the newer is absent or does not decode.
    if (note.richTextDataV2) {
        if (auto text = StoredRichText::attributedTextFromData(*note.richTextDataV2,
                                                               StoredRichText::Format::FlatRtfd))
            return std::move(*text);
    }
    if (note.richTextData) {
        if (auto text = StoredRichText::attributedTextFromData(*note.richTextData,
                                                               StoredRichText::Format::Rtf))
            return std::move(*text);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> shareRefusalMessage(const NoteRecord &note)
{
    if (note.isLocked)
        return tr("Locked notes can’t be shared. Remove the lock first, then export it.");
    // This has to come before the redaction test, which finds nothing in text it cannot decode and
    // would let such a note through. A note with no rich text at all passes here.
    if ((note.richTextDataV2 || note.richTextData) &&
        !StoredRichText::attributedTextFromStoredRichText(note.richTextDataV2, note.richTextData))
        return tr("This note’s formatted text can’t be read safely, so it can’t be shared yet.");
    if (noteHasRedactions(note))
        return tr("Notes with redactions can’t be shared yet because the hidden text is still in "
                  "the file. Remove the redaction first.");
    return std::nullopt;
}

bool noteHasRedactions(const NoteRecord &note)
{
    // No readable text counts as no redactions.
    const auto text = storedTextAsWritten(note);
    return text && !text->isEmpty() && !RedactedText::redactedStretches(*text).isEmpty();
}

// The same id may appear more than once; gatherAttachments sorts that out. Only images can bring
// their bytes along, so the other kinds always come from stored files.
QList<AttachmentCandidate> shareableAttachmentCandidates(const NoteRecord &note)
{
    QList<AttachmentCandidate> candidates;
    for (const FloatingImage &image : note.floatingImages)
        candidates.append({image.id, image.fileExtension, Kind::Image, image.data});
    for (const FloatingVideo &video : note.floatingVideos)
        candidates.append({video.id, video.fileExtension,
                           video.isAudioOnly ? Kind::Audio : Kind::Video, std::nullopt});
    for (const FileAttachment &chip : note.fileAttachments)
        candidates.append({chip.id, chip.fileExtension, Kind::File, std::nullopt});
    for (const FloatingFileAttachment &card : note.floatingFileAttachments)
        candidates.append({card.id, card.fileExtension, Kind::File, std::nullopt});
    return candidates;
}

GatheredAttachments
gatherAttachments(const QList<NoteRecord> &notes,
                  const std::function<QString(const QUuid &id, const QString &ext)> &storedFilePath)
{
    GatheredAttachments gathered;
    for (const NoteRecord &note : notes) {
        for (const AttachmentCandidate &candidate : shareableAttachmentCandidates(note)) {
            // Only accepted payloads are in the hash. An id that was missing or too large for one
            // object is therefore tried again, and counted again, for the next object that uses
            // it.
            if (gathered.payloads.contains(candidate.id))
                continue;
            ShareableAttachmentPayload payload{candidate.ext, candidate.kind, {}};
            // Empty inline data is treated as none, so the stored file is used instead.
            if (candidate.inlineBytes && !candidate.inlineBytes->isEmpty()) {
                payload.source = *candidate.inlineBytes;
            } else {
                const QString path = storedFilePath(candidate.id, candidate.ext);
                const std::optional<qint64> size = regularFileSize(path);
                if (!size || *size < 0) {
                    ++gathered.missingCount;
                    continue;
                }
                payload.source = ShareableAttachmentPayload::File{path, *size};
            }
            // Inline bytes and stored files meet the same limit, and a payload exactly at the
            // limit is kept.
            if (payload.byteCount() > attachmentByteLimit(candidate.kind)) {
                ++gathered.tooLargeCount;
                continue;
            }
            gathered.payloads.insert(candidate.id, std::move(payload));
        }
    }
    return gathered;
}

QString refusalMessage(Refusal refusal)
{
    switch (refusal) {
    case Refusal::TooManyOrTooLarge:
        return tr("This note has too many or too large attachments to share as one file.");
    case Refusal::MissingFile:
        return tr("Couldn’t write the shareable note. ") +
               tr("The file couldn’t be opened because there is no such file.");
    case Refusal::CannotPackage:
        return tr("This note contains attachment data that can’t be packaged safely.");
    }
    // Reached only by a value outside the enumeration; each named case returns above.
    return {};
}

std::expected<Snapshot, Refusal>
makeSnapshot(const QList<NoteRecord> &collected, Date exportedAt,
             const std::optional<QString> &appVersion,
             const std::function<QString(const QUuid &id, const QString &ext)> &storedFilePath,
             NoteCrypto &crypto)
{
    Snapshot snapshot;
    ShareableNoteBundle &bundle = snapshot.bundle;
    // Taken by value, so the cleaning and new dates change only the copies and the caller's notes
    // stay as they were.
    for (NoteRecord note : collected) {
        note.sanitizeForSharing();
        note.modifiedAt = note.contentEditedAt = note.lastViewedAt = exportedAt;
        note.frame.origin = Point{0, 0};
        bundle.notes.append(std::move(note));
    }

    // Gathers from the notes as collected, not from the sanitized copies in the bundle.
    GatheredAttachments gathered = gatherAttachments(collected, storedFilePath);
    // One failed attachment refuses the whole export; nothing is dropped silently. When some are
    // too large and others missing, the size is what gets reported.
    if (gathered.tooLargeCount > 0)
        return std::unexpected(Refusal::TooManyOrTooLarge);
    if (gathered.missingCount > 0)
        return std::unexpected(Refusal::MissingFile);
    qint64 total = 0;
    for (const ShareableAttachmentPayload &payload : std::as_const(gathered.payloads)) {
        // Each size is under the per-kind limit, so the sum cannot overflow on the way.
        total += payload.byteCount();
    }
    // The element limit holds for each note by itself, so one crowded note is enough to refuse the
    // bundle.
    const bool tooManyElements = std::ranges::any_of(bundle.notes, [](const NoteRecord &note) {
        return noteElementCount(note) > ShareableNoteBundle::maxElementsPerNote;
    });
    if (total > ShareableNoteBundle::maxTotalBytes ||
        gathered.payloads.size() > ShareableNoteBundle::maxEntries || tooManyElements)
        return std::unexpected(Refusal::TooManyOrTooLarge);

    // A hash has no dependable order; sorting by id lists the same attachments in the same order
    // in each export.
    QList<QUuid> ids = gathered.payloads.keys();
    std::ranges::sort(ids, Identifier::lessByText);
    for (const QUuid &id : ids) {
        const ShareableAttachmentPayload &payload = gathered.payloads.value(id);
        bundle.attachments.append({id, payload.ext, payload.kind, payload.byteCount()});
    }
    bundle.format = QString(ShareableNoteBundle::formatName);
    bundle.formatVersion = ShareableNoteBundle::currentFormatVersion;
    bundle.appVersion = appVersion;
    bundle.exportedAt = exportedAt;
    // Validation needs the finished bundle, so it follows the attachment list and the format
    // fields, and it precedes encoding.
    if (!bundle.validate())
        return std::unexpected(Refusal::CannotPackage);

    auto manifest = bundle.encodedManifest(crypto);
    // The import refuses a manifest above this same size, so a larger one must not be written.
    if (!manifest || manifest->size() > ShareableNoteBundle::maxManifestBytes)
        return std::unexpected(Refusal::TooManyOrTooLarge);
    snapshot.manifest = std::move(*manifest);
    snapshot.payloads = std::move(gathered.payloads);
    return snapshot;
}

// The count includes the note itself: 4 notes read as "3 linked notes". Notes left out do not
// change that number; they only add the last sentence.
QString shareableExportDescription(qsizetype noteCount, int leftOutCount)
{
    QString description;
    if (noteCount <= 1)
        description = tr("This file includes this note and its attachments.");
    else if (noteCount == 2)
        description = tr("This file includes this note, 1 linked note, and their attachments.");
    else
        description = tr("This file includes this note, %1 linked notes, and their attachments.")
                          .arg(noteCount - 1);
    if (leftOutCount > 0)
        description += u' ' + tr("Locked or redacted linked notes aren’t included.");
    return description;
}

QString shareableAppVersion()
{
    // Version "1.4" gives "1.4 (?)", and an empty version gives "? (?)".
    const QString version = QCoreApplication::applicationVersion();
    // The program carries no separate build number.
    return QStringLiteral("%1 (?)").arg(version.isEmpty() ? QStringLiteral("?") : version);
}

} // namespace ShareableExportContents
