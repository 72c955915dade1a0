#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

struct NoteRecord;

// What the notes store calls above itself. Each link has a stand-in that answers truthfully
// until the part above exists; the program and the tests plug in their own.

// The cloud sync engine.
class CloudSyncLink
{
public:
    virtual ~CloudSyncLink() = default;
    // Sync can run in this process at all; when not, the store drops its sync bookkeeping
    // after each save.
    virtual bool isAvailable() const = 0;
    virtual bool isStarted() const = 0;
    virtual bool hasPendingLocalChanges(Date now) const = 0;
    // Records the edit time and arms the debounced push.
    virtual void schedulePush(Date lastLocalEditAt) = 0;
    virtual void schedulePreferencesPush() = 0;
    // Cancels the armed push and queues a push pass at once.
    virtual void requestPushPass() = 0;
    // Begins syncing; asked only of a link that is available.
    virtual void start() {}
    // Ends syncing for the rest of the process: the data folder is about to be replaced.
    virtual void stop() {}
};

// System search. Indexing completes with `succeeded` on the main thread.
class SearchIndexLink
{
public:
    virtual ~SearchIndexLink() = default;
    // No request in flight and no retry back-off ahead.
    virtual bool canIndexNow() const = 0;
    virtual void indexNotes(const QList<NoteRecord> &notes,
                            std::function<void(bool succeeded)> completion) = 0;
    // Fire and forget: the index logs its own failures.
    virtual void deleteItems(const QList<QUuid> &noteIDs) = 0;
    // Every item of ours, and the index version, so the next launch indexes afresh.
    virtual void deleteAllItems() = 0;
    // The search switch changed: off removes every item and the index version; on forgets the
    // version and indexes `notes` afresh. An index that cannot be switched ignores it.
    virtual void setIndexingEnabled(bool /*enabled*/, const QList<NoteRecord> & /*notes*/) {}
};

// The notices of conflict copies that sync made and the user has not yet seen, and the last
// request to show some of them (a click on sync's notification). Observers hear of every change
// of either, on the main thread.
class ConflictCopyNoticesLink
{
public:
    struct ShowRequest
    {
        QList<QUuid> noteIDs;
        // Tells one request from the next, so a handled request never clears a newer one.
        QUuid ticket;
        bool operator==(const ShowRequest &) const = default;
    };
    // What showing copies comes down to once the deleted ones are left out.
    struct ShowAction
    {
        enum class Kind { openNote, filterLibrary, openLibrary };
        Kind kind = Kind::openLibrary;
        // The copies that still exist, in the order asked.
        QList<QUuid> noteIDs;
        bool operator==(const ShowAction &) const = default;
    };

    virtual ~ConflictCopyNoticesLink() = default;
    virtual bool isEmpty() const = 0;
    // In the order the copies were recorded.
    virtual QList<QUuid> ids() const = 0;
    virtual void keepIDs(const std::function<bool(const QUuid &)> &keep) = 0;
    // The copy was seen: its window opened or showed again.
    void remove(const QUuid &id);
    // A new copy the user should hear about.
    virtual void add(const QUuid &id) = 0;
    // Forgets every notice and saves that; nothing when there is none.
    virtual void removeAll() = 0;
    virtual std::optional<ShowRequest> showRequest() const = 0;
    // Clears the request only while it still carries `ticket`.
    virtual void consumeShowRequest(const QUuid &ticket) = 0;

    // One copy left opens it, several narrow the library to them, none just opens the library.
    static ShowAction actionForIDs(const QList<QUuid> &ids,
                                   const std::function<bool(const QUuid &)> &exists);

    // Answers a key for removeObserver.
    int addObserver(std::function<void()> observer);
    void removeObserver(int key);

protected:
    void notifyObservers() const;

private:
    QMap<int, std::function<void()>> m_observers;
    int m_nextObserverKey = 0;
};

// Recently Deleted.
class RecentlyDeletedLink
{
public:
    struct AttachmentReport
    {
        QSet<QUuid> attachmentIDs;
        // Some entry's references could not be read: no attachment may be treated as an orphan.
        bool hasOpaqueReferences = false;
    };
    virtual ~RecentlyDeletedLink() = default;
    virtual AttachmentReport attachmentReferenceReport(const QString &dataFolder) const = 0;
    // Removes every entry for good: packages, their files and their notes' keys.
    virtual void removeAllEntries() = 0;
    // Removes the entries of notes that are live in the store again. A link that cannot read
    // its entries has none to drop.
    virtual void dropEntriesOfLiveNotes(const std::function<bool(const QUuid &)> & /*isLive*/) {}
};

// Stand-ins.

// Recently Deleted cannot read its packages yet: any entry in its folder makes the
// references opaque, so no attachment it may hold is ever swept.
class UnreadableRecentlyDeleted final : public RecentlyDeletedLink
{
public:
    AttachmentReport attachmentReferenceReport(const QString &dataFolder) const override;
    // Entries it cannot read are not its to remove.
    void removeAllEntries() override {}
};
