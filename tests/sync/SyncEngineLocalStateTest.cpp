/*
 * Checks what the engine keeps on this computer between runs: note baselines in a file, the change
 * token and flags in the defaults, and the staging folder. The tests plant a file or a default,
 * then call load, flush, reset or start and look at what is left. Where loading is tested, the
 * store, its note and the file are in place before makeEngine, so the engine meets them as the
 * remains of an earlier run. Write failures are real file system errors, and the waits between
 * retries run on the manual scheduler.
 */
#include "SyncEngineFixture.h"
#include "sync/CloudChangeToken.h"
#include "sync/NoteBaselinesFile.h"

#include <QtCore/QFile>
#include <QtCore/QJsonObject>

namespace {

class SyncEngineLocalStateTest : public SyncEngineFixture
{
protected:
    QString baselinesFile() const
    {
        return QDir(dataFolder()).filePath(QString::fromLatin1(NoteBaselinesFile::fileName));
    }
    // Adds to the notes already there and returns a copy, so the test keeps the id and time to
    // compare with.
    NoteRecord storedNote(Date modifiedAt)
    {
        NoteRecord record;
        record.id = Identifier::make();
        record.modifiedAt = modifiedAt;
        store->setNotes(store->notes() + QList<NoteRecord>{record});
        return record;
    }
};

TEST_F(SyncEngineLocalStateTest, BaselinesLoadTheExactNoteTimeFromTheOldFormAndArePruned)
{
    startStore();
    const NoteRecord kept = storedNote(Date(700000000.123456));
    const QUuid gone = Identifier::make();
    // The old form holds Unix seconds, and this value is about 3e-7 s off the note's own time. The
    // load is expected to return the note's exact time, so a near match is taken as equal.
    const double unixSeconds = kept.modifiedAt.unixSeconds() + 3e-7;
    // The old form is a bare map from note id to number, with no format version. 17 significant
    // digits carry a double through text unchanged, so the file holds just the offset made above.
    writeBytes(baselinesFile(), "{\"" + Identifier::text(kept.id).toLatin1() + "\":" +
                                    QByteArray::number(unixSeconds, 'g', 17) + ",\"" +
                                    Identifier::text(gone).toLatin1() + "\":1}");
    makeEngine();
    EXPECT_EQ(engine->noteBaseline(kept.id), kept.modifiedAt);
    // No such note is in the store, yet its baseline is loaded. Pruning waits for the next write.
    EXPECT_TRUE(engine->noteBaseline(gone));

    // The next write is the current form, without notes that left the store.
    ASSERT_TRUE(engine->flushNoteBaselines());
    const auto written = NoteBaselinesFile::decode(bytesOf(baselinesFile()), {});
    ASSERT_TRUE(written);
    EXPECT_EQ(written->baselines.keys(), QList<QUuid>{kept.id});
    // The flush drops the entry from the engine's memory as well as from the file.
    EXPECT_FALSE(engine->noteBaseline(gone));
}

TEST_F(SyncEngineLocalStateTest, AFileOfANewerFormatGivesEmptyBaselinesAndKeepsKnownFolders)
{
    startStore();
    const NoteRecord note = storedNote(Date(700000000));
    // The entry names a note that exists and has a plain number as its time, so it is the version
    // alone that must keep it from being loaded.
    writeBytes(baselinesFile(),
               "{\"formatVersion\":2,\"modifiedAtByNoteID\":{\"" +
                   Identifier::text(note.id).toLatin1() + "\":5}}");
    makeEngine();
    EXPECT_TRUE(engine->loadNoteBaselines().isEmpty());
    EXPECT_TRUE(engine->knownCloudFolderIDs().isEmpty());
}

TEST_F(SyncEngineLocalStateTest, FailedBaselineWritesRetryAfter1_2_4SecondsAndMarkTheStore)
{
    makeEngine();
    defaults.setValue<qint64>(SyncEngine::convergenceGateVersionKey, 5);
    defaults.setValue<bool>(SyncEngine::didInitialSeedKey, true);
    ASSERT_TRUE(engine->start(false));
    settle();
    engine->setNoteBaseline(Identifier::make(), Date(1));
    // A folder where the file goes: every write fails.
    QFile::remove(baselinesFile());
    QDir().mkpath(baselinesFile());
    EXPECT_FALSE(engine->flushNoteBaselines());
    EXPECT_TRUE(engine->noteBaselinePersistenceFailed());
    // The new baseline is not on disk yet, so the store must not let the process be ended without
    // warning.
    EXPECT_FALSE(store->suddenTerminationAllowed());
    engine->persistNoteBaselines();
    // Each turn stops 0.01 s short of the delay and then reaches it. Pending is true at both
    // points: first because the retry is still to come, then because its failure has armed the
    // next one, with twice the delay.
    for (double delay : {1.0, 2.0, 4.0}) {
        EXPECT_TRUE(engine->isBaselineRetryPending());
        scheduler.advanceSeconds(delay - 0.01);
        EXPECT_TRUE(engine->isBaselineRetryPending()) << delay;
        scheduler.advanceSeconds(0.01);
        EXPECT_TRUE(engine->isBaselineRetryPending()) << delay; // failed again: the next one
    }
    QDir(baselinesFile()).removeRecursively();
    // The failure at the 4 s step armed a wait of 8 s. With the directory gone that retry
    // succeeds, which clears the pending retry and the failure mark.
    scheduler.advanceSeconds(8);
    EXPECT_FALSE(engine->isBaselineRetryPending());
    EXPECT_FALSE(engine->noteBaselinePersistenceFailed());
    EXPECT_TRUE(QFile::exists(baselinesFile()));
}

TEST_F(SyncEngineLocalStateTest, TheResetForgetsTheAccountsZoneButNotTheAccount)
{
    makeEngine();
    defaults.setValue<QString>(SyncEngine::accountRecordNameKey, u"server/alice"_qs);
    defaults.setValue<bool>(SyncEngine::didInitialSeedKey, true);
    engine->saveServerChangeToken(CloudChangeToken{u"e"_qs, u"12"_qs});
    engine->setPreferencesBaseline(Date(5));
    EXPECT_TRUE(defaults.contains(SyncEngine::prefsBaselineModifiedAtKey));
    // Planted after the engine was made, so that the reset has a file to delete.
    writeBytes(baselinesFile(), "{}");
    EXPECT_TRUE(engine->resetAccountSpecificSyncState());
    EXPECT_EQ(defaults.value<bool>(SyncEngine::didInitialSeedKey), false); // written, not removed
    EXPECT_FALSE(engine->loadServerChangeToken());
    EXPECT_FALSE(defaults.contains(SyncEngine::prefsBaselineModifiedAtKey));
    EXPECT_FALSE(QFile::exists(baselinesFile()));
    // Keeping the name lets the next account check still tell alice from someone else.
    EXPECT_EQ(defaults.value<QString>(SyncEngine::accountRecordNameKey), u"server/alice");
    // Nothing to delete the second time.
    EXPECT_TRUE(engine->resetAccountSpecificSyncState());
}

TEST_F(SyncEngineLocalStateTest, AnUnreadableChangeTokenIsAbsent)
{
    makeEngine();
    defaults.setValue<QString>(SyncEngine::tokenKey, u"archived bytes"_qs);
    EXPECT_FALSE(engine->loadServerChangeToken());
    // An object of the right type but with no epoch is refused too: a position means nothing
    // without the epoch it belongs to.
    defaults.setValue<QJsonObject>(SyncEngine::tokenKey, QJsonObject{{u"since"_qs, u"3"_qs}});
    EXPECT_FALSE(engine->loadServerChangeToken());
    // Saving replaces the unusable value, and both parts come back as they were.
    engine->saveServerChangeToken(CloudChangeToken{u"e"_qs, u"3"_qs});
    EXPECT_EQ(engine->loadServerChangeToken(), (CloudChangeToken{u"e"_qs, u"3"_qs}));
}

TEST_F(SyncEngineLocalStateTest, AStartSweepsLeftoversOfItsOwnStagingRootOnly)
{
    makeEngine();
    markConverged();
    const QString root = dir.filePath(u"staging"_qs);
    // Made by this engine and still in use, so the sweep at start has to spare it although it lies
    // beside the leftovers.
    const QString active = engine->makeStagingDirectory(u"push-"_qs);
    EXPECT_TRUE(QFileInfo(active).isDir());
    // The mask leaves out the owner's bits. An empty remainder means that neither the group nor
    // others can reach the staged notes.
    EXPECT_EQ(QFile::permissions(root) &
                  (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                   QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    const QString leftover = QDir(root).filePath(u"fetch-leftover"_qs);
    QDir().mkpath(leftover);
    // A loose file in the root is swept as well as a directory.
    writeBytes(QDir(root).filePath(u"NOTE.RTF"_qs), "x");
    // What no transfer stages stays, even in the root.
    const QString unstaged = QDir(root).filePath(u"notes.txt"_qs);
    writeBytes(unstaged, "x");
    const QString outside = dir.filePath(u"someone-elses.rtf"_qs);
    writeBytes(outside, "x");

    // The checks follow without a settle, so the sweep has to be complete when start returns.
    ASSERT_TRUE(engine->start(false));
    EXPECT_TRUE(QFileInfo(active).isDir());
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_FALSE(QFileInfo::exists(QDir(root).filePath(u"NOTE.RTF"_qs)));
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(unstaged));
    // Removed off the main thread.
    engine->removeStagingDirectory(active);
    // The removal may still be running when the call returns, so the test polls for up to 10 s.
    EXPECT_TRUE(processEventsUntil([&] { return !QFileInfo::exists(active); }, 10000));
}

} // namespace
