#pragma once

#include "model/previews/NotePreviewPair.h"
#include "model/values/Date.h"

#include <QtCore/QHash>
#include <QtCore/QUuid>

// The window manager's in-memory previews, one per note, each valid for the note's version it
// was made for (its `modifiedAt`). Holds at most `capacity` entries after every insert: the
// least recently used go first.
class NotePreviewCache
{
public:
    static constexpr qsizetype capacity = 1200;

    struct Entry
    {
        Date stamp;
        NotePreviewPair preview;
        qint64 used = 0;
    };

    // A hit only for an entry made for this version; a hit counts as a use.
    std::optional<NotePreviewPair> lookup(const QUuid &id, const Date &stamp);
    // True when there is an entry for this version, without counting a use.
    bool holds(const QUuid &id, const Date &stamp) const;
    void insert(const QUuid &id, const Date &stamp, NotePreviewPair preview);
    void trim(qsizetype limit);
    void remove(const QUuid &id) { m_entries.remove(id); }
    void clear() { m_entries.clear(); }

    qsizetype size() const { return m_entries.size(); }
    bool contains(const QUuid &id) const { return m_entries.contains(id); }

private:
    QHash<QUuid, Entry> m_entries;
    qint64 m_tick = 0;
};
