/*
 * Sends local edits and deletions to a running CouchDB-style server and reads the documents back
 * over HTTP, past the engine. Set-up gives each test a user and a database of its own and turns
 * sync on through the engine's enable(). Tests then change the store and call passTimeUntil(),
 * which moves the scheduler and waits for the server's answers. The engine talks to `interposed`,
 * which lists its calls and can fail or hold up a save before passing on to `database`. Writes by
 * another computer go straight to `database`, so they don't show up among those calls.
 */
#include "InterposedCloudDatabase.h"
#include "PrivateKeyring.h"
#include "SyncEngineFixture.h"
#include "SyncServer.h"
#include "SyncTestServices.h"
#include "model/note/record/NoteRecord.h"
#include "sync/CouchCloudDatabase.h"
#include "sync/NoteCloudCodec.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QJsonDocument>

namespace {

// Pushes against the real server, with sync enabled as the user enables it.
class SyncPushServerTest : public SyncEngineFixture
{
protected:
    // A missing server or keyring skips the test instead of failing it, and GTEST_SKIP returns at
    // once, so nothing below runs without them.
    void SetUp() override
    {
        if (!server().problem().isEmpty())
            GTEST_SKIP() << "no sync server: " << server().problem().toStdString();
        if (!SyncTestServices::keyring().isRunning())
            GTEST_SKIP() << "no private keyring (gnome-keyring-daemon)";
        // The counter is shared by the tests of this process, so no test finds documents another
        // one left behind.
        userName = u"dave-"_qs + QString::number(++s_users);
        // The name comes from the same function the database class offers, so document() looks
        // where the engine writes.
        zone = CouchCloudDatabase::zoneDatabaseName(userName).toUtf8();
        server().addUser(userName, u"dave-password"_qs, QString::fromUtf8(zone));
        startStore();
        // The store's first save is finished before there is an engine to hear of it.
        store->saveNotesNow();
        ASSERT_TRUE(store->flushPendingSaves());
        makeEngine(&interposed, &realAccounts);
        ASSERT_TRUE(engine->setAccount(server().url(), userName, u"dave-password"_qs));
        // enable() reports through a callback after talking to the server, so the result starts
        // empty and is waited for. An answer alone is not enough: it must be the Enabled one.
        std::optional<CloudSyncEnableResult::Value> result;
        engine->enable([&](const CloudSyncEnableResult::Value &value) { result = value; });
        ASSERT_TRUE(settleUntil([&] { return result.has_value(); }));
        ASSERT_TRUE(std::holds_alternative<CloudSyncEnableResult::Enabled>(*result));
        settle();
    }
    static SyncServer &server() { return SyncTestServices::server(); }

    // The document as the server holds it, or nothing once it is gone.
    std::optional<QJsonObject> document(const QUuid &id)
    {
        const auto [status, body] =
            server().request("GET", "/" + zone + "/" + Identifier::text(id).toUtf8());
        // A document that was never written looks the same as a deleted one, so a test first waits
        // for it to appear before it waits for it to go.
        if (status != 200)
            return std::nullopt;
        return QJsonDocument::fromJson(body).object();
    }
    // Lets time pass in steps, answering the server, until `done`.
    bool passTimeUntil(const std::function<bool()> &done)
    {
        // At most 100 steps of 0.25 s, 25 s of scheduler time. The server answers in real time, so
        // each step also waits up to 10 s for the pass under way before the clock moves on.
        for (int step = 0; step < 100; ++step) {
            scheduler.advanceSeconds(0.25);
            const SyncPassHandle chain = engine->syncChain();
            // The wait also ends when the pass finishes or when there is none, so done() is asked
            // once more to tell success from a step that merely ran out of work.
            if (settleUntil([&] { return done() || !chain || chain->isFinished(); }, 10000) && done())
                return true;
        }
        return false;
    }

    Keychain &keyring = SyncTestServices::keychain();
    CloudAccountStore realAccounts{defaults, keyring};
    // The account is looked up through a function, because the database is built before SetUp()
    // stores one.
    CouchCloudDatabase database{[this] { return realAccounts.account(); }};
    InterposedCloudDatabase interposed{database};
    QString userName;
    QByteArray zone;
    static inline int s_users = 0;
};

TEST_F(SyncPushServerTest, ATypedNoteBecomesADocumentAnEditUpdatesItAndDeletionRemovesIt)
{
    const QUuid id = store->createNote(Rect(100, 100, 300, 300)).id;
    store->updateNote(id, [](NoteRecord &note) { note.text = u"Groceries"_qs; });
    // A field's value sits three levels down, as in fields, text, v. A missing level gives an
    // undefined value, which turns into an empty string and matches none of the texts looked for.
    auto field = [](const QJsonObject &doc, const char *key) {
        return doc.value(u"fields").toObject().value(QLatin1StringView(key)).toObject().value(u"v");
    };
    // Creating the note may already send a document without the text, so its presence proves
    // little. The text must have arrived, and the note must be clean, which shows that the engine
    // has taken in the server's answer.
    ASSERT_TRUE(passTimeUntil([&] {
        const auto doc = document(id);
        return doc && !store->syncBookkeeping().dirtyNoteIDs.contains(id) &&
               field(*doc, "text").toString() == u"Groceries";
    }));
    const QJsonObject saved = *document(id);
    EXPECT_EQ(saved.value(u"recordType").toString(), u"NoteRecord");
    EXPECT_TRUE(saved.value(u"_attachments").toObject().contains(u"payload"));
    // CouchDB gives a document a new revision with each update, so a different one later proves a
    // second write.
    const QString firstRevision = saved.value(u"_rev").toString();

    store->updateNote(id, [](NoteRecord &note) { note.text = u"Groceries and milk"_qs; });
    ASSERT_TRUE(passTimeUntil([&] {
        const auto doc = document(id);
        return doc && field(*doc, "text").toString() == u"Groceries and milk";
    }));
    EXPECT_NE(document(id)->value(u"_rev").toString(), firstRevision);
    // CouchDB drops attachments that an update doesn't mention, so the payload has to be checked
    // again after the edit.
    EXPECT_TRUE(document(id)->value(u"_attachments").toObject().contains(u"payload"));
    EXPECT_EQ(engine->noteBaseline(id), store->noteByID(id)->modifiedAt);

    store->deleteNote(id, false);
    // Gone from the server, and then from the deletions still to send.
    ASSERT_TRUE(passTimeUntil([&] { return !document(id).has_value(); }));
    EXPECT_TRUE(passTimeUntil([&] { return store->syncBookkeeping().deletedNoteIDs.isEmpty(); }));
    // The change feed may start a pull of the deletion meanwhile.
    EXPECT_TRUE(passTimeUntil([&] { return engine->status() == SyncStatus::idle(); }));
}

TEST_F(SyncPushServerTest, AnEditMadeElsewhereMeanwhileIsNotOverwritten)
{
    const QUuid id = store->createNote(Rect(100, 100, 300, 300)).id;
    ASSERT_TRUE(passTimeUntil([&] { return !store->syncBookkeeping().dirtyNoteIDs.contains(id); }))
        << engine->status().message.toStdString();

    // This computer edits; before its push goes out another computer saves a newer version.
    // The change feed would bring that version in as soon as it is saved, and with it the push
    // that follows a pull: this computer stops listening first, as one offline would.
    database.stopListening();
    // Lets a pass already under way end, so that it can't carry the edit made below.
    ASSERT_TRUE(passTimeUntil([&] { return engine->status() == SyncStatus::idle(); }));
    // Copied before the local edit, so both versions branch off from the one the server holds.
    NoteRecord elsewhere = *store->noteByID(id);
    const qsizetype notes = store->notes().size();
    store->updateNote(id, [](NoteRecord &note) { note.text = u"written here"_qs; });
    elsewhere.text = u"written elsewhere"_qs;
    // Dated 30 s ahead of the scheduler's clock, which makes it newer than the edit made here.
    elsewhere.modifiedAt = Date(scheduler.clock().now().secondsSinceReference() + 30);
    const QString staging = dir.filePath(u"elsewhere"_qs);
    QDir().mkpath(staging);
    auto record = NoteCloudCodec::encodeNote(elsewhere, crypto, staging);
    ASSERT_TRUE(record);
    // CouchDB accepts an update only with the current revision. Without it this write would itself
    // be refused as a conflict.
    record->changeTag = document(id)->value(u"_rev").toString();
    std::optional<CloudResult<CloudDatabase::SaveOutcome>> saved;
    database.saveRecords({*record}, [&](auto outcome) { saved = std::move(outcome); });
    ASSERT_TRUE(processEventsUntil([&] { return saved.has_value(); }, 30000));
    // The request can succeed while single records in it fail, so both are checked.
    ASSERT_TRUE(*saved && (*saved)->failures.isEmpty());

    // The conflict copy is the one additional note.
    ASSERT_TRUE(passTimeUntil([&] { return store->notes().size() == notes + 1; }));
    // Both texts survive: the server's in the note, this computer's in a conflict copy.
    QStringList texts;
    for (const NoteRecord &note : store->notes())
        texts.append(note.text);
    EXPECT_TRUE(texts.contains(u"written elsewhere"_qs));
    EXPECT_TRUE(texts.contains(u"written here"_qs));
}

TEST_F(SyncPushServerTest, AWriteElsewhereRightBeforeTheSaveIsReadByTheSliceAndResolved)
{
    const QUuid id = store->createNote(Rect(100, 100, 300, 300)).id;
    ASSERT_TRUE(passTimeUntil([&] { return !store->syncBookkeeping().dirtyNoteIDs.contains(id); }))
        << engine->status().message.toStdString();
    database.stopListening(); // as one offline would, so no pull brings the write in first
    ASSERT_TRUE(passTimeUntil([&] { return engine->status() == SyncStatus::idle(); }));

    NoteRecord elsewhere = *store->noteByID(id);
    const qsizetype notes = store->notes().size();
    store->updateNote(id, [](NoteRecord &note) { note.text = u"written here"_qs; });
    elsewhere.text = u"written elsewhere"_qs;
    elsewhere.modifiedAt = Date(scheduler.clock().now().secondsSinceReference() + 30);
    const QString staging = dir.filePath(u"elsewhere"_qs);
    QDir().mkpath(staging);
    // Encoded ahead of time, but without a revision. The hook below adds the one that is current
    // when the save is about to go out.
    const auto record = NoteCloudCodec::encodeNote(elsewhere, crypto, staging);
    ASSERT_TRUE(record);
    // Another computer saves after this push fetched the note and before its save lands.
    interposed.beforeNextSave = [&](std::function<void()> proceed) {
        // Works on a copy, as the encoded record is const. Both it and `id` are captured by
        // reference and have to live until the hook has run.
        CloudRecord newer = *record;
        newer.changeTag = document(id)->value(u"_rev").toString();
        // The engine's save goes on only after this write has been answered. By then the revision
        // it fetched is out of date, so the server refuses it.
        database.saveRecords({newer}, [proceed](auto) { proceed(); });
    };
    // Collects each change of status, because an error that a later status replaced would not show
    // at the end.
    QList<SyncStatus::Kind> statuses;
    QObject::connect(engine.get(), &SyncEngine::statusChanged,
                     [&] { statuses.append(engine->status().kind); });
    // Cleared before time passes, so the first "save:1" found is the one the hook held up.
    interposed.calls.clear();

    ASSERT_TRUE(passTimeUntil([&] { return store->notes().size() == notes + 1; }));
    QStringList texts;
    for (const NoteRecord &note : store->notes())
        texts.append(note.text);
    EXPECT_TRUE(texts.contains(u"written elsewhere"_qs));
    EXPECT_TRUE(texts.contains(u"written here"_qs));
    // The refused slice read the server's copy at once, and the refusal was no failure.
    const qsizetype save = interposed.calls.indexOf(u"save:1"_qs);
    ASSERT_GE(save, 0);
    // The call right after the refused save must fetch that one record. A pull or a second save in
    // between would show up here.
    EXPECT_EQ(interposed.calls.value(save + 1), u"fetch:1");
    EXPECT_FALSE(statuses.contains(SyncStatus::Kind::error));
}

TEST_F(SyncPushServerTest, AFailedSaveStillSendsTheDeletionsOfItsPass)
{
    const QUuid kept = store->createNote(Rect(100, 100, 300, 300)).id;
    const QUuid gone = store->createNote(Rect(400, 100, 300, 300)).id;
    auto isDirty = [&](const QUuid &id) { return store->syncBookkeeping().dirtyNoteIDs.contains(id); };
    // Both notes must be on the server and clean, so that the next pass has exactly one edit and
    // one deletion to send.
    ASSERT_TRUE(passTimeUntil([&] {
        return document(kept) && document(gone) && !isDirty(kept) && !isDirty(gone);
    }));

    store->updateNote(kept, [](NoteRecord &note) { note.text = u"edited"_qs; });
    // No time passes between the edit and the deletion, so one pass takes both.
    store->deleteNote(gone, false);
    // Fails a single save, so the retry can go through without the test changing anything.
    interposed.failNextSave =
        CloudError{CloudError::Code::serviceUnavailable, u"The sync server is busy."_qs, {}, {}};
    ASSERT_TRUE(passTimeUntil([&] { return !document(gone).has_value(); }));
    // Deleted by the pass whose save failed: the edit still waits for the retry.
    EXPECT_TRUE(isDirty(kept));
    // Shows that the edit has a retry of its own coming and doesn't depend on another change in
    // the store.
    EXPECT_TRUE(engine->isCloudRetryPending());
    EXPECT_TRUE(store->syncBookkeeping().deletedNoteIDs.isEmpty());
    // The same stepping of the clock brings the retry due, and with it the edit arrives.
    EXPECT_TRUE(passTimeUntil([&] {
        const auto doc = document(kept);
        return doc && !isDirty(kept) &&
               doc->value(u"fields").toObject().value(u"text").toObject().value(u"v").toString() == u"edited";
    }));
}

TEST_F(SyncPushServerTest, ANoteLostWithoutADeletionIsNeverDeletedOnTheServer)
{
    const QUuid id = store->createNote(Rect(100, 100, 300, 300)).id;
    // The document has to be on the server first, or its presence at the end would prove nothing.
    ASSERT_TRUE(passTimeUntil([&] { return document(id).has_value(); }));

    // The note goes with no pending deletion left behind; the next push must not follow it.
    store->deleteNote(id, false);
    // Strikes the deletion off the list as if the server had confirmed it, although no request was
    // made.
    store->acknowledgeCloudPush({}, {id}, {}, {}, {}, {});
    // Gives the engine something to push. The check for lost notes belongs to that push.
    store->createNote(Rect(100, 100, 300, 300));
    ASSERT_TRUE(passTimeUntil([&] { return !engine->isStarted(); }));
    EXPECT_FALSE(store->preferences().cloudSyncEnabled);
    EXPECT_EQ(alerts.size(), 1);
    // The engine stopped before sending anything about the lost note, so the server still has it.
    EXPECT_TRUE(document(id).has_value());
}

TEST_F(SyncPushServerTest, AFileANoteStillPointsAtIsDownloadedAgainWhenItIsMissingHere)
{
    const QString elsewhere = dir.filePath(u"elsewhere"_qs);
    QDir().mkpath(elsewhere);
    const QUuid fileID = Identifier::make();
    NoteRecord note;
    note.id = Identifier::make();
    note.text = u"with a file"_qs;
    note.modifiedAt = note.contentEditedAt = scheduler.clock().now();
    // The note refers to the file by identifier alone; the extension and the bytes travel in the
    // record built below.
    FileAttachment chip;
    chip.id = fileID;
    note.fileAttachments.append(chip);
    CloudRecord file;
    file.recordType = QString::fromLatin1(SyncRecordTypes::fileAttachment);
    file.recordName = Identifier::text(fileID);
    file.set(u"noteID"_qs, Identifier::text(note.id));
    file.set(u"fileExtension"_qs, u"dat"_qs);
    QFile bytes(elsewhere + u"/file.dat"_qs);
    ASSERT_TRUE(bytes.open(QIODevice::WriteOnly) && bytes.write("file bytes") == 10);
    // Closing writes out what QFile still buffers, so the upload reads all 10 bytes.
    bytes.close();
    file.set(u"bytes"_qs, CloudAsset{bytes.fileName()});
    auto saveElsewhere = [&](const NoteRecord &version) {
        auto record = NoteCloudCodec::encodeNote(version, crypto, elsewhere);
        ASSERT_TRUE(record);
        // The first version has no document yet and goes without a revision. The second must name
        // the one the server holds.
        if (const auto doc = document(version.id))
            record->changeTag = doc->value(u"_rev").toString();
        QList<CloudRecord> records{*record};
        // The file is sent with the first version only. The second changes the note alone, so the
        // file isn't among the changes and has to be asked for by its identifier.
        if (!document(fileID))
            records.append(file);
        std::optional<CloudResult<CloudDatabase::SaveOutcome>> saved;
        database.saveRecords(records, [&](auto outcome) { saved = std::move(outcome); });
        ASSERT_TRUE(processEventsUntil([&] { return saved.has_value(); }, 30000));
        ASSERT_TRUE(*saved && (*saved)->failures.isEmpty());
    };
    // Where a downloaded file is expected: its identifier followed by the extension from its
    // record.
    const QString local =
        store->paths().attachments + u"/"_qs + Identifier::text(fileID) + u".dat"_qs;
    saveElsewhere(note);
    engine->requestRemoteFetch();
    ASSERT_TRUE(passTimeUntil([&] { return QFile::exists(local); }));

    // The file goes missing here; the next change of its note asks the server for it by id.
    ASSERT_TRUE(QFile::remove(local));
    note.text = u"with a file, edited"_qs;
    // Ten seconds later than the version already here, so the engine takes it as a newer one.
    note.modifiedAt = note.contentEditedAt = Date(note.modifiedAt.secondsSinceReference() + 10);
    saveElsewhere(note);
    engine->requestRemoteFetch();
    ASSERT_TRUE(passTimeUntil([&] { return QFile::exists(local); }));
    EXPECT_EQ(store->noteByID(note.id)->text, u"with a file, edited");
    EXPECT_EQ(store->noteByID(note.id)->fileAttachments.size(), 1);
    // Nothing is left to download, so the file that came back is not asked for again.
    EXPECT_TRUE(engine->pendingAttachmentDownloads().isEmpty());
    QFile placed(local);
    ASSERT_TRUE(placed.open(QIODevice::ReadOnly));
    EXPECT_EQ(placed.readAll(), "file bytes");
}

TEST_F(SyncPushServerTest, AFileTravelsAsADocumentOfItsOwnAndLeavesWithItsNote)
{
    const QUuid id = store->createNote(Rect(100, 100, 300, 300)).id;
    const QUuid fileID = Identifier::make();
    QDir().mkpath(store->paths().attachments);
    // Stored with a lower-case extension, while the image below says "PNG". The push has to find
    // the file despite that, and the record keeps the spelling of the note.
    QFile stored(store->paths().attachments + u'/' + Identifier::text(fileID) + u".png"_qs);
    // Written and closed before the note mentions the image, as the push reads the bytes from this
    // file.
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly) && stored.write("png bytes") == 9);
    stored.close();
    FloatingImage image;
    image.id = fileID;
    image.fileExtension = u"PNG"_qs;
    store->updateNote(id, [&](NoteRecord &note) { note.floatingImages.append(image); });
    // The document shows that the file arrived, and the empty list that the engine knows it did.
    ASSERT_TRUE(passTimeUntil([&] {
        return document(fileID) && store->syncBookkeeping().dirtyAttachmentIDs.isEmpty();
    })) << engine->status().message.toStdString();
    const QJsonObject file = *document(fileID);
    EXPECT_EQ(file.value(u"recordType").toString(), u"FileAttachment");
    const QJsonObject fields = file.value(u"fields").toObject();
    EXPECT_EQ(fields.value(u"noteID").toObject().value(u"v").toString(), Identifier::text(id));
    EXPECT_EQ(fields.value(u"fileExtension").toObject().value(u"v").toString(), u"PNG");
    // CouchDB serves an attachment at database, document and attachment name, here "bytes", so
    // this reads the file exactly as stored.
    const auto [status, bytes] = server().request(
        "GET", "/" + zone + "/" + Identifier::text(fileID).toUtf8() + "/bytes");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(bytes, "png bytes");

    store->deleteNote(id, false);
    // Only the note is deleted here. The document of its file has to go along with it.
    ASSERT_TRUE(passTimeUntil([&] { return !document(id) && !document(fileID); }));
    // The documents vanish before the engine has handled the answers, so the emptied lists are
    // waited for separately.
    EXPECT_TRUE(passTimeUntil([&] {
        const SyncBookkeeping &sync = store->syncBookkeeping();
        return sync.deletedNoteIDs.isEmpty() && sync.deletedAttachmentIDs.isEmpty();
    }));
}

} // namespace
