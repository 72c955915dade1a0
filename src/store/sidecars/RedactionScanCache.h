#pragma once

#include "model/values/Date.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct NoteRecord;

// One redacted body text per note, reused while cheap signs of change (the content revision,
// the modification date and the sizes of the rich text in memory) stay as they were. An entry
// that no longer matches is left in place and overwritten by the next computation.
class RedactionScanCache
{
public:
    // Entries beyond the live notes kept before the cache is cut back to them.
    static constexpr qsizetype slack = 64;

    // The cached answer (which may be "no override") when it is still valid for the record.
    std::optional<std::optional<QString>> lookup(const NoteRecord &note, quint64 revision) const;
    void store(const NoteRecord &note, quint64 revision,
               const std::optional<QString> &bodyOverride);
    // Once the cache holds more than the notes plus the slack, keeps only the live notes.
    void trim(const QList<NoteRecord> &notes);
    void remove(const QUuid &id) { m_entries.remove(id); }
    void clear() { m_entries.clear(); }
    qsizetype size() const { return m_entries.size(); }

private:
    struct Entry
    {
        quint64 revision = 0;
        Date modifiedAt;
        std::optional<qsizetype> richTextV1Bytes;
        std::optional<qsizetype> richTextV2Bytes;
        std::optional<QString> bodyOverride;
    };

    QHash<QUuid, Entry> m_entries;
};
