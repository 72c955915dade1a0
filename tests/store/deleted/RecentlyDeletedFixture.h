/*
 * Gives the Recently Deleted tests a pair of real stores and direct access to the files beneath
 * them. SetUp prepares the folder, launch() starts the stores, and deleteNote() runs a whole
 * deletion; `deleted` is null until launch() has been called. The read helpers look at the index
 * and packages on disk, so a test can compare them with the list in memory. The write helpers put
 * packages and indexes in place by hand, which has to happen before the launch that should find
 * them.
 */
#pragma once

#include "../StoreFixture.h"
#include "TestSupport.h"
#include "model/values/Json.h"
#include "store/deleted/RecentlyDeletedFiles.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "store/deleted/RecentlyDeletedStoreLink.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

// A notes store and its Recently Deleted on a temporary folder, with a manual clock; each
// launch makes both anew over the same folder, as a relaunch of the program does.
class RecentlyDeletedFixture : public StoreFixture
{
protected:
    void SetUp() override
    {
        // Set once for all launches: the link object stays the same, and launch() only attaches
        // the new store to it.
        recentlyDeleted = &link;
        // A store that finds its notes file knows which attachment files are its own.
        writeNotesFile(QStringLiteral("notes.json"), {});
    }
    void TearDown() override { deleted.reset(); }

    RecentlyDeletedStore &launch()
    {
        // The old Recently Deleted was built on the old notes store, so it goes before
        // startStore() replaces that one. A reference returned by an earlier launch() is invalid
        // from here on.
        deleted.reset();
        startStore();
        deleted = std::make_unique<RecentlyDeletedStore>(*store, scheduler);
        link.attach(deleted.get());
        return *deleted;
    }

    // The note goes into Recently Deleted and leaves the store, as the deletion flow does.
    DeletedNoteEntry deleteNote(const QUuid &id, std::optional<Date> at = std::nullopt)
    {
        // The note must exist in the store, as the result is dereferenced unchecked. The package
        // is written before the note is deleted, so the note is never missing from both places.
        auto entry = deleted->moveIn(*store->noteByID(id), at.value_or(now()));
        // ASSERT_TRUE can't be used in a function that returns a value. After a failure the test
        // therefore runs on and receives a default entry.
        EXPECT_TRUE(entry.has_value()) << (entry ? "" : entry.error().describe().toStdString());
        store->deleteNote(id, /*keepLockedNoteKey=*/true);
        EXPECT_TRUE(store->flushPendingSaves());
        return entry.value_or(DeletedNoteEntry());
    }

    Date now() const { return scheduler.clock().now(); }
    QString root() const { return path(QStringLiteral("RecentlyDeleted")); }
    QString package(const QUuid &id) const { return root() + u'/' + Identifier::text(id); }
    QString packageFile(const QUuid &id, const QString &name) const
    {
        return package(id) + u'/' + name;
    }
    QString attachment(const QUuid &id, const QString &extension) const
    {
        return path(QStringLiteral("Attachments/%1.%2").arg(Identifier::text(id), extension));
    }
    void writeAttachment(const QUuid &id, const QString &extension, const QByteArray &bytes)
    {
        writeBytes(attachment(id, extension), bytes);
    }

    QJsonObject jsonObject(const QString &file) const
    {
        // Content that is not valid JSON gives an empty object, so lookups in it find nothing
        // instead of stopping the test.
        return QJsonDocument::fromJson(bytesOf(file)).object();
    }
    QJsonObject index() const { return jsonObject(root() + QStringLiteral("/index.json")); }
    // The ids as the index file holds them, in file order; listedIDs() gives those the running
    // store holds. Checking both shows whether disk and memory agree.
    QStringList indexedIDs() const
    {
        QStringList ids;
        for (const QJsonValue &entry : index().value(QStringLiteral("entries")).toArray())
            ids.append(entry.toObject().value(QStringLiteral("id")).toString());
        return ids;
    }
    QList<QUuid> listedIDs() const
    {
        QList<QUuid> ids;
        for (const DeletedNoteEntry &entry : deleted->entries())
            ids.append(entry.id);
        return ids;
    }

    // A package written by hand, as an older version or an interrupted run may leave one.
    void writePackage(const DeletedNoteEntry &entry, const std::optional<QByteArray> &noteJson,
                      const std::optional<QByteArray> &richText = std::nullopt)
    {
        // The entry is written in every case, the other two files only when given. Whether a
        // package has such a text source decides if loading puts it up for repair.
        writeBytes(packageFile(entry.id, QStringLiteral("entry.json")),
                   RecentlyDeletedFiles::encodeEntry(entry));
        if (noteJson)
            writeBytes(packageFile(entry.id, QStringLiteral("note.json")), *noteJson);
        if (richText)
            writeBytes(packageFile(entry.id, QStringLiteral("rich-text.bin")), *richText);
    }
    // Passing nullopt as safeTextVersion imitates an index that lacks the member, and a
    // formatVersion of 2 one written by a newer version.
    void writeIndex(const QList<DeletedNoteEntry> &entries, std::optional<qint64> safeTextVersion,
                    qint64 formatVersion = 1)
    {
        RecentlyDeletedIndex index{formatVersion, safeTextVersion, entries};
        writeBytes(root() + QStringLiteral("/index.json"),
                   serializeJson(Json<RecentlyDeletedIndex>::write(index)));
    }
    static DeletedNoteEntry entry(const QString &title, double deletedAt)
    {
        DeletedNoteEntry entry;
        entry.id = Identifier::make();
        entry.displayTitle = title;
        entry.preview = title + QStringLiteral(" body");
        entry.deletedAt = Date(deletedAt);
        // The expiry follows from the deletion time: an entry deleted at 1000 expires at 2593000.
        entry.expiresAt = Date(deletedAt + DeletedNoteEntry::retentionSeconds);
        entry.topHex = entry.bottomHex = entry.headerHex = entry.borderHex = entry.textHex =
            QStringLiteral("FFEE88");
        return entry;
    }
    QByteArray noteJson(const NoteRecord &note)
    {
        return *DeletedNotePackage{1, note, {}}.encode(crypto);
    }

    // Declared before `deleted` and so destroyed after it.
    RecentlyDeletedStoreLink link;
    std::unique_ptr<RecentlyDeletedStore> deleted;
};
