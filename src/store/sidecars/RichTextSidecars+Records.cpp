/*
 * Answers, for one note record, whether its rich text comes from memory, from disk or from
 * nowhere. materializedRecord, readRichText and writeRichTextFile first ask
 * mayTakeRichTextFromDisk, then prefer bytes the record already holds, and only then turn to
 * files. They differ in how far they search: materializedRecord goes on to the inline copies in
 * the notes files, while the other two stop at sidecar and backup.
 */
#include "store/sidecars/RichTextSidecars.h"

#include "model/note/record/NoteRecord.h"
#include "model/richtext/RichTextBytes.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>

// The reference points into `record` and must not outlive it.
const std::optional<QByteArray> &RichTextSidecars::richTextInMemory(const NoteRecord &record)
{
    // Presence decides, not content: a V2 value that is present but empty still hides
    // richTextData.
    return record.richTextDataV2 ? record.richTextDataV2 : record.richTextData;
}

void RichTextSidecars::placeRichText(NoteRecord &record, QByteArray data)
{
    switch (RichTextBytes::kindOf(data)) {
    case RichTextBytes::Kind::Rtf:
        record.richTextData = std::move(data);
        return;
    case RichTextBytes::Kind::Unrecognised:
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("materializeRichText: unrecognized sidecar prefix for %1; "
                              "treating as V2")
                   .arg(Identifier::text(record.id));
        // Unknown bytes are kept in the V2 field rather than dropped, so the note still shows as
        // holding rich text.
        [[fallthrough]];
    case RichTextBytes::Kind::FlatRtfd:
        record.richTextDataV2 = std::move(data);
        return;
    }
}

bool RichTextSidecars::mayTakeRichTextFromDisk(const NoteRecord &record)
{
    // Rich text is the styling of the text: an empty text has none, whatever older copy the
    // disk still holds. A note that keeps an object never counts as cleared.
    return !record.isLocked && !record.text.isEmpty() &&
           !(record.bodyWasExplicitlyCleared && !record.hasContent());
}

NoteRecord RichTextSidecars::materializedRecord(const NoteRecord &record) const
{
    if (!mayTakeRichTextFromDisk(record) || richTextInMemory(record))
        return record;
    auto data = loadWithFallbacks(record.id);
    if (!data)
        return record;
    // The caller's record stays as it was; only this copy is filled. Both fields are empty here,
    // so whichever one placeRichText picks is the one richTextInMemory will find.
    NoteRecord full = record;
    placeRichText(full, std::move(*data));
    return full;
}

std::optional<QByteArray> RichTextSidecars::readRichText(const NoteRecord &record,
                                                         const Listing *listing) const
{
    if (!mayTakeRichTextFromDisk(record))
        return std::nullopt;
    if (const auto &inMemory = richTextInMemory(record))
        return inMemory;
    return readSidecarOrBackup(record.id, listing);
}

StoreResult<qint64> RichTextSidecars::writeRichTextFile(const NoteRecord &record,
                                                        const QString &destination) const
{
    // Nothing is written in this case, so a file already at `destination` stays.
    if (!mayTakeRichTextFromDisk(record))
        return 0;
    if (const auto &inMemory = richTextInMemory(record)) {
        if (auto written = StoreFiles::writeFileAtomically(destination, *inMemory); !written)
            return std::unexpected(written.error());
        return inMemory->size();
    }
    const auto source = existingFile(record.id);
    if (!source)
        return 0;
    if (auto copied = StoreFiles::copyFileReplacingAtomically(*source, destination); !copied)
        return std::unexpected(copied.error());
    return QFileInfo(destination).size();
}
