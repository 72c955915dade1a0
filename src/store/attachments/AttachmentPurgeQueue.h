#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

// Attachment files whose removal is deferred (an undo may still want them). Until drained,
// every file listed here counts as referenced.
struct AttachmentPurgeQueue
{
    struct Entry
    {
        QString fileExtension;
        QUuid noteID;

        bool operator==(const Entry &) const = default;
    };

    QHash<QUuid, Entry> pending;

    // The object owning the file left note `noteID`: its file waits (a later entry for the
    // same id replaces an earlier one).
    void schedule(const QUuid &attachmentID, const QString &fileExtension, const QUuid &noteID)
    {
        pending.insert(attachmentID, {fileExtension, noteID});
    }

    // The objects are back: their files stay. Ids not waiting are passed over.
    void cancel(const QSet<QUuid> &attachmentIDs)
    {
        for (const QUuid &id : attachmentIDs)
            pending.remove(id);
    }

    // A note's images or videos changed: the files of those it lists leave the queue, those
    // of the ones it no longer lists join it.
    template<class Media>
    void followMedia(const QUuid &noteID, const QList<Media> &before, const QList<Media> &after)
    {
        QSet<QUuid> listed;
        for (const Media &media : after)
            listed.insert(media.id);
        cancel(listed);
        for (const Media &media : before) {
            if (!listed.contains(media.id))
                schedule(media.id, media.fileExtension, noteID);
        }
    }

    // Removes and returns the entries of one note, or all of them.
    QHash<QUuid, Entry> take(const std::optional<QUuid> &noteID = std::nullopt)
    {
        if (!noteID)
            return std::exchange(pending, {});
        QHash<QUuid, Entry> taken;
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->noteID == *noteID) {
                taken.insert(it.key(), it.value());
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        return taken;
    }
};
