#pragma once

#include "IdleCloudSync.h"
#include "StoreFixture.h"
#include "TestSupport.h"

class RecordingConflictNotices final : public ConflictCopyNoticesLink
{
public:
    bool isEmpty() const override { return recorded.isEmpty(); }
    QList<QUuid> ids() const override { return recorded; }
    // The predicate names what stays, while removeIf wants what goes, hence the negation.
    void keepIDs(const std::function<bool(const QUuid &)> &keep) override
    {
        recorded.removeIf([&](const QUuid &id) { return !keep(id); });
    }
    // A repeated identifier is ignored and keeps its first position.
    void add(const QUuid &id) override
    {
        if (!recorded.contains(id))
            recorded.append(id);
    }
    void removeAll() override { recorded.clear(); }
    std::optional<ShowRequest> showRequest() const override { return std::nullopt; }
    void consumeShowRequest(const QUuid &) override {}

    QList<QUuid> recorded;
};

// Recently Deleted with entries for the notes listed; drops those the store has again.
class ListedRecentlyDeleted final : public RecentlyDeletedLink
{
public:
    AttachmentReport attachmentReferenceReport(const QString &) const override { return {}; }
    void removeAllEntries() override { entries.clear(); }
    void dropEntriesOfLiveNotes(const std::function<bool(const QUuid &)> &isLive) override
    {
        entries.removeIf(isLive);
    }

    QList<QUuid> entries;
};

class FetchedNoteFixture : public StoreFixture
{
protected:
    FetchedNoteFixture()
    {
        cloudSync = &sync;
        conflictCopyNotices = &notices;
        recentlyDeleted = &deleted;
    }

    // A store holding `notes`, saved and started.
    NoteStore &storeWith(const QList<NoteRecord> &notes)
    {
        writeNotesFile(QStringLiteral("notes.json"), notes);
        return startStore();
    }

    // Call this before reading the notes file, as the store may still be writing it.
    void waitForWrites()
    {
        ASSERT_TRUE(processEventsUntil([this] { return !store->isWritingNotes(); }));
    }

    // Works on a copy and keeps the identifier, so the result is another version of the same note.
    static NoteRecord editedAt(NoteRecord record, double modifiedAt, const QString &text)
    {
        record.modifiedAt = Date(modifiedAt);
        record.text = text;
        return record;
    }

    IdleCloudSync sync;
    RecordingConflictNotices notices;
    ListedRecentlyDeleted deleted;
};
