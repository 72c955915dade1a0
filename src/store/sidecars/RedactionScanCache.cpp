/*
 * Keeps the computed body override of each note with a fingerprint of the record it came from. A
 * lookup answers only when revision, date and both rich-text sizes still match; otherwise the
 * caller computes the text and stores it, replacing the old entry.
 */
#include "store/sidecars/RedactionScanCache.h"

#include "model/note/record/NoteRecord.h"

namespace {

std::optional<qsizetype> byteCount(const std::optional<QByteArray> &bytes)
{
    // Absent bytes and empty bytes stay distinct: none against 0.
    return bytes ? std::optional(bytes->size()) : std::nullopt;
}

} // namespace

std::optional<std::optional<QString>> RedactionScanCache::lookup(const NoteRecord &note,
                                                                 quint64 revision) const
{
    const auto found = m_entries.constFind(note.id);
    if (found == m_entries.cend() || found->revision != revision ||
        found->modifiedAt != note.modifiedAt ||
        found->richTextV1Bytes != byteCount(note.richTextData) ||
        found->richTextV2Bytes != byteCount(note.richTextDataV2))
        return std::nullopt;
    // The outer optional is set even when the stored override is none, so callers must test the
    // outer one for a miss.
    return found->bodyOverride;
}

void RedactionScanCache::store(const NoteRecord &note, quint64 revision,
                               const std::optional<QString> &bodyOverride)
{
    m_entries.insert(note.id, {revision, note.modifiedAt, byteCount(note.richTextData),
                               byteCount(note.richTextDataV2), bodyOverride});
}

void RedactionScanCache::trim(const QList<NoteRecord> &notes)
{
    // With 100 notes, 164 entries are left alone and 165 trigger the cut.
    if (m_entries.size() <= notes.size() + slack)
        return;
    QHash<QUuid, Entry> live;
    for (const NoteRecord &note : notes) {
        if (const auto found = m_entries.constFind(note.id); found != m_entries.cend())
            live.insert(note.id, *found);
    }
    m_entries = std::move(live);
}
