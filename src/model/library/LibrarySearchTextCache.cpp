/*
 * Builds a note's folded search text and keeps it with the key it was built from, so unchanged
 * notes skip the joining and folding.
 */
#include "model/library/LibrarySearchTextCache.h"

#include "model/note/record/NoteRecord.h"
#include "model/note/SearchText.h"
#include "model/library/LibrarySearch.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QLocale>

QString LibrarySearchTextCache::searchBlob(const NoteRecord &note, const QString &title,
                                           const QString &folderNames,
                                           const std::optional<QString> &bodyText)
{
    Key key{note.modifiedAt, title, folderNames, QLocale().name(), note.isLocked, std::nullopt};
    // A digest spares the key a copy of the body. The global seed stays the same within a process,
    // so equal texts give equal digests across calls.
    if (bodyText)
        key.bodyDigest = qHash(*bodyText, QHashSeed::globalSeed());
    if (const auto cached = m_entries.constFind(note.id);
        cached != m_entries.cend() && cached->key == key)
        return cached->text;

    const QString joined =
        joinedSearchText({title, folderNames, note.searchableTexts(bodyText, true)});
    QString text = normalizeLibrarySearchText(joined);
    // Replaces a stale entry, so a note has at most one.
    m_entries.insert(note.id, {std::move(key), text});
    return text;
}

void LibrarySearchTextCache::prune(const QSet<QUuid> &noteIDs)
{
    m_entries.removeIf([&](const auto &entry) { return !noteIDs.contains(entry.key()); });
}

void LibrarySearchTextCache::clear()
{
    m_entries.clear();
}
