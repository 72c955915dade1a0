#pragma once

#include "model/values/Date.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct NoteRecord;

// The folded text the library's search matches a note against, kept per note between builds.
// An entry is reused while the note's modification date, title, folder names, lock, redacted
// body and the current locale stay as they were; anything else that changes the text comes
// with a new modification date. Main thread only; never written to disk.
class LibrarySearchTextCache
{
public:
    // `title` and `folderNames` as the item shows them; `bodyText` the body with redacted
    // passages masked, absent when the stored text has none.
    QString searchBlob(const NoteRecord &note, const QString &title, const QString &folderNames,
                       const std::optional<QString> &bodyText);

    // Forgets every note not in `noteIDs`.
    void prune(const QSet<QUuid> &noteIDs);
    void clear();

private:
    struct Key
    {
        Date modified;
        QString title;
        QString folderNames;
        QString localeIdentifier;
        // A lock or a redaction need not touch the modification date.
        bool isLocked = false;
        std::optional<size_t> bodyDigest;

        bool operator==(const Key &) const = default;
    };
    struct Entry
    {
        Key key;
        QString text;
    };

    QHash<QUuid, Entry> m_entries;
};
