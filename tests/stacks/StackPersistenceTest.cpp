/*
 * Checks what a launch makes of the saved stacks and what later saves write back. A typical test
 * puts bytes at the stacks path, calls launch(), changes or saves something, and then compares the
 * raw bytes or the decoded result. What is to be restored must be on disk before launch(). Delayed
 * saves and retries run when the scheduler is advanced, so their timing can be checked to
 * fractions of a second. The cases range from files that are rewritten, through damaged ones that
 * are set aside, to ones that must stay untouched while the user is told.
 */
#include "StacksFixture.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "platform/desktop/AlertRequest.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "store/stacks/StacksFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

// The stacks file through the real controller on a temporary data folder and manual clock.
class StackPersistenceTest : public StacksFixture
{
protected:
    QString stacksPath() { return dataFolder() + u"/stacks.json"; }

    // Gives an empty array when the path cannot be opened, as with a missing file, so an empty
    // result does not prove that a file is there.
    QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Starts the program and runs its launch until the stacks are restored.
    void launch()
    {
        startStacks();
        // The restore is spread over scheduled work, so due work is run turn by turn. The limit of
        // 50 makes a restore that never ends fail the test instead of hanging it.
        for (int turn = 0; turn < 50 && !controller().persistence.hasFinishedInitialRestore; ++turn)
            scheduler.runDue();
        // A failed assertion leaves launch() but not the calling test, which runs on and is
        // reported as failed.
        ASSERT_TRUE(controller().persistence.hasFinishedInitialRestore);
    }
};

TEST_F(StackPersistenceTest, BurstOfRequestsWritesOnceHalfASecondAfterTheLast)
{
    launch();
    // Lets a save left over from the launch run out. With the file then removed, its return can
    // only come from the burst.
    scheduler.advanceSeconds(1);
    QFile::remove(stacksPath());
    for (int i = 0; i < 3; ++i) {
        controller().scheduleStackPersistence();
        scheduler.advanceSeconds(0.1);
    }
    // The last request is already 0.1 seconds old, so this reaches 0.49 seconds after it, and the
    // next step reaches 0.51. Counted from the first request, the write would be due long before.
    scheduler.advanceSeconds(0.39);
    EXPECT_FALSE(QFile::exists(stacksPath()));
    // The guard holds pending edits for as long as the delayed write is outstanding.
    EXPECT_TRUE(TerminationGuard::shared().hasPendingEdits());
    scheduler.advanceSeconds(0.02);
    EXPECT_TRUE(QFile::exists(stacksPath()));
    EXPECT_FALSE(TerminationGuard::shared().hasPendingEdits());
}

TEST_F(StackPersistenceTest, NothingIsWrittenBeforeTheRestoreEnds)
{
    // Starts the stacks without running the launch to its end. A save now would write a set of
    // stacks that does not yet contain what the disk holds.
    startStacks();
    controller().persistStacksNow();
    EXPECT_FALSE(QFile::exists(stacksPath()));
}

TEST_F(StackPersistenceTest, NewerSchemaIsNeverReplaced)
{
    // Version 9 is one above the 8 written here, and the stacks value is not even a list. The
    // version has to settle the matter before the content is judged, or the file would be treated
    // as damaged.
    const QByteArray newer = R"({"schemaVersion":9,"stacks":"not a list"})";
    writeBytes(stacksPath(), newer);
    launch();
    // Both ways of saving are tried, the immediate one and the delayed one; neither may touch the
    // bytes.
    controller().persistStacksNow();
    controller().scheduleStackPersistence();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(fileBytes(stacksPath()), newer);
    EXPECT_EQ(controller().savedStacks.saveError(), u"Your stack changes could not be saved.");
}

TEST_F(StackPersistenceTest, DamagedFileIsMovedAsideAndAFreshOneWritten)
{
    writeBytes(stacksPath(), "xx{");
    launch();
    // The time in the name varies, so the file is found by pattern.
    const QStringList aside = QDir(dataFolder()).entryList({QStringLiteral("stacks (corrupt *).json")});
    ASSERT_EQ(aside.size(), 1);
    // The damaged bytes survive under the new name, so nothing is lost by the fresh file that
    // takes the old path.
    EXPECT_EQ(fileBytes(dataFolder() + u'/' + aside.first()), "xx{");
    controller().persistStacksNow();
    const auto written = StackPersistenceJson::decode(fileBytes(stacksPath()));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->schemaVersion, 8);
}

TEST_F(StackPersistenceTest, QuarantineNamesCarryTheTimeAndNeverReplaceEachOther)
{
    const StacksFile file(dataFolder());
    // One fixed time is used for both calls to force a clash of names.
    const QDateTime at = QDateTime::fromString(QStringLiteral("2026-03-01T09:15:02Z"), Qt::ISODate);
    writeBytes(stacksPath(), "first");
    EXPECT_EQ(file.quarantine(at), u"stacks (corrupt 2026-03-01T09:15:02Z).json");
    writeBytes(stacksPath(), "second");
    // quarantine() moved the first file away, so the path was free for the second. The same time
    // gives the same name, and a 2 is added before the extension instead of overwriting the
    // earlier copy.
    EXPECT_EQ(file.quarantine(at), u"stacks (corrupt 2026-03-01T09:15:02Z) 2.json");
    EXPECT_EQ(fileBytes(dataFolder() + u"/stacks (corrupt 2026-03-01T09:15:02Z).json"), "first");
}

TEST_F(StackPersistenceTest, OlderSchemaIsBackedUpOnceBeforeTheRewrite)
{
    const QByteArray older = R"({"schemaVersion":6,"stacks":[]})";
    writeBytes(stacksPath(), older);
    launch();
    // The backup carries the old version number in its name and is there as soon as the launch
    // ends, before time has moved on for the delayed rewrite.
    EXPECT_EQ(fileBytes(stacksPath() + u".pre-schema-6-backup"), older);
    // No save is requested here: the launch itself asks for the rewrite to version 8.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(StackPersistenceJson::readSchemaVersion(fileBytes(stacksPath())), 8);
}

TEST_F(StackPersistenceTest, OrdinalsFillTheLowestFreeNumbersInOrder)
{
    writeBytes(stacksPath(), R"({"schemaVersion":8,"stacks":[
        {"id":"AAAAAAAA-0000-0000-0000-000000000001","orderedNoteIDs":["BBBBBBBB-0000-0000-0000-000000000001"],"ordinal":2},
        {"id":"AAAAAAAA-0000-0000-0000-000000000002","orderedNoteIDs":["BBBBBBBB-0000-0000-0000-000000000002"]},
        {"id":"AAAAAAAA-0000-0000-0000-000000000003","orderedNoteIDs":["BBBBBBBB-0000-0000-0000-000000000003"],"ordinal":0}]})");
    launch();
    QList<std::optional<qint64>> ordinals;
    for (const auto &entry : controller().savedStacks.entries())
        ordinals.append(entry.ordinal);
    // The stored 2 is kept. The second stack has no ordinal and gets 1, the lowest free number;
    // the third has 0, which does not count as a number, and gets 3 because 1 and 2 are taken.
    // Entries stay in file order.
    EXPECT_EQ(ordinals, (QList<std::optional<qint64>>{2, 1, 3}));
}

TEST_F(StackPersistenceTest, AnOrdinalPast64BitsIsRenumberedAndTheSpringLosesOnlyGoneStacks)
{
    // The first ordinal is one past the 64-bit range; the second record is no stack at all,
    // and the Spring names it and a stack the file never held.
    writeBytes(stacksPath(), R"({"schemaVersion":8,"stacks":[
        {"id":"AAAAAAAA-0000-0000-0000-000000000001","orderedNoteIDs":["BBBBBBBB-0000-0000-0000-000000000001"],"ordinal":9223372036854775808},
        {"id":"AAAAAAAA-0000-0000-0000-000000000002","orderedNoteIDs":"not a list"}],
        "spring":{"x":10,"y":20,"collapsed":true,"arranged":false,"members":[
            {"stackID":"AAAAAAAA-0000-0000-0000-000000000002"},
            {"stackID":"AAAAAAAA-0000-0000-0000-000000000001","pinned":true},
            {"stackID":"AAAAAAAA-0000-0000-0000-000000000009"}]}})");
    launch();
    const QUuid kept = QUuid::fromString(u"AAAAAAAA-0000-0000-0000-000000000001");
    ASSERT_EQ(controller().savedStacks.entries().size(), 1);
    EXPECT_EQ(controller().savedStacks.entries().first().id, kept);
    // The stored value is 2^63, while the largest signed 64-bit number is one less. It is treated
    // as absent, and 1 is the lowest free number.
    EXPECT_EQ(controller().savedStacks.entries().first().ordinal, 1);

    controller().persistStacksNow();
    const auto written = StackPersistenceJson::decode(fileBytes(stacksPath()));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->stacks.size(), 1);
    EXPECT_EQ(written->stacks.first().ordinal, 1);
    ASSERT_TRUE(written->spring);
    // Of the three Spring members, the one ending in 2 named a record that could not be read and
    // the one ending in 9 named no stack in the file. The remaining one keeps its pinned flag
    // through the rewrite.
    ASSERT_EQ(written->spring->members.size(), 1);
    EXPECT_EQ(written->spring->members.first().stackID, kept);
    EXPECT_EQ(written->spring->members.first().pinned, true);
}

TEST_F(StackPersistenceTest, SavesThatChangeNothingLeaveTheFileAsTheLaunchFoundIt)
{
    // This is the exact form a save would produce, with compact text and sorted keys, so an
    // unchanged save can be recognised by its bytes.
    const QByteArray stored = R"({"bookmarks":[],"bubbledNotes":[],"schemaVersion":8,"stacks":[]})";
    writeBytes(stacksPath(), stored);
    // Rewriting equal bytes would not show in the content, so an old modification time is set as
    // well; any write would replace it.
    const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    QFile aged(stacksPath());
    // Qt can set a file time only on an open file.
    ASSERT_TRUE(aged.open(QIODevice::ReadWrite) &&
                aged.setFileTime(longAgo, QFileDevice::FileModificationTime));
    aged.close();
    launch();
    scheduler.advanceSeconds(1);
    controller().persistStacksNow();
    EXPECT_EQ(fileBytes(stacksPath()), stored);
    EXPECT_EQ(QFileInfo(stacksPath()).lastModified(), longAgo);
    EXPECT_FALSE(TerminationGuard::shared().hasPendingEdits());
}

TEST_F(StackPersistenceTest, LiveRecordsLeaveDefaultsOut)
{
    launch();
    NoteStack *single = makeStack({QUuid::createUuid()});
    // A stack with a single note gives no record at all.
    EXPECT_FALSE(controller().stackPersistence().persistenceEntry(*single));

    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    NoteStack *glued = makeStack({a, b});
    glued->membersGluedToDesktop = true;
    // A peek size and a frame from before stacking are set, yet memberEditSizes below stays unset:
    // neither is taken for an edit size.
    glued->peekSizes.insert(a, Size{300, 0});
    glued->preStackFrames.insert(a, Rect(0, 0, 300, 400));
    const auto entry = controller().stackPersistence().persistenceEntry(*glued);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->membersGluedToDesktop, true);
    EXPECT_FALSE(entry->isCollapsed);
    EXPECT_FALSE(entry->bubbleFloats);
    EXPECT_FALSE(entry->bubbleAllSpaces);
    EXPECT_FALSE(entry->memberEditSizes);
}

TEST_F(StackPersistenceTest, ASaveTakesDeletedNotesOutOfKeptAndSavedStacks)
{
    const NoteRecord kept = note(QStringLiteral("kept"), {100, 100, 300, 300}, false);
    const NoteRecord gone = note(QStringLiteral("gone"), {100, 100, 300, 300}, false);
    seedNotes({kept, gone});
    const QString k = kept.id.toString(QUuid::WithoutBraces);
    const QString g = gone.id.toString(QUuid::WithoutBraces);
    // Here %1 becomes the note to be deleted and %2 the one that stays. The two lists hold them in
    // opposite order, so the deleted note has to be taken out from the front of one and the end of
    // the other.
    writeBytes(stacksPath(),
               QStringLiteral(R"({"schemaVersion":8,
        "stacks":[{"id":"AAAAAAAA-0000-0000-0000-000000000001","orderedNoteIDs":["%1","%2"]}],
        "bookmarks":[{"id":"AAAAAAAA-0000-0000-0000-000000000002","orderedNoteIDs":["%2","%1"],
                      "memberEditSizes":[{"noteID":"%1","width":300,"height":200}]}]})")
                   .arg(g, k)
                   .toUtf8());
    launch();
    store->deleteNote(gone.id, false);
    // The save has to leave out the deleted note. The stack is still written with the one note
    // that remains.
    controller().persistStacksNow();
    const auto written = StackPersistenceJson::decode(fileBytes(stacksPath()));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->stacks.size(), 1);
    EXPECT_EQ(written->stacks.first().orderedNoteIDs, QList<QUuid>{kept.id});
    ASSERT_TRUE(written->bookmarks && written->bookmarks->size() == 1);
    EXPECT_EQ(written->bookmarks->first().orderedNoteIDs, QList<QUuid>{kept.id});
    // The edit size belonged to the deleted note and goes with it, leaving a list that is present
    // but empty.
    EXPECT_EQ(written->bookmarks->first().memberEditSizes,
              QList<StackPersistenceFile::Entry::MemberEditSize>());
}

TEST_F(StackPersistenceTest, ADamagedStackCostsOnlyItselfAndTheFileIsCopiedBeforeTheRewrite)
{
    // An ordinal past 32 bits, and one record that is no stack at all.
    const QByteArray damaged = R"({"schemaVersion":8,"stacks":[
        {"id":"AAAAAAAA-0000-0000-0000-000000000001","orderedNoteIDs":["BBBBBBBB-0000-0000-0000-000000000001"],"ordinal":3000000000},
        {"id":"AAAAAAAA-0000-0000-0000-000000000002","orderedNoteIDs":"not a list"},
        {"id":"AAAAAAAA-0000-0000-0000-000000000003","orderedNoteIDs":["BBBBBBBB-0000-0000-0000-000000000003"],"ordinal":2}],
        "bookmarks":[{"id":"AAAAAAAA-0000-0000-0000-000000000004","orderedNoteIDs":[],"ordinal":4294967296}]})";
    writeBytes(stacksPath(), damaged);
    launch();
    QList<std::optional<qint64>> ordinals;
    for (const auto &entry : controller().savedStacks.entries())
        ordinals.append(entry.ordinal);
    // The value 3000000000 is above the signed 32-bit limit of 2147483647 and must come back
    // whole. The unreadable second record leaves no gap in the list.
    EXPECT_EQ(ordinals, (QList<std::optional<qint64>>{3'000'000'000, 2}));
    ASSERT_EQ(controller().savedStacks.bookmarks().size(), 1);
    // This is 2^32, which would turn into 0 if it were cut to 32 bits at any point.
    EXPECT_EQ(controller().savedStacks.bookmarks().first().ordinal, 4'294'967'296);
    // Losing one record does not block saving, unlike a file of a newer version.
    EXPECT_FALSE(controller().savedStacks.saveError());
    const QStringList aside =
        QDir(dataFolder()).entryList({QStringLiteral("stacks (corrupt *).json")});
    ASSERT_EQ(aside.size(), 1);
    // The copy holds the whole file as it was, including the record that could not be read, which
    // the coming rewrite drops.
    EXPECT_EQ(fileBytes(dataFolder() + u'/' + aside.first()), damaged);

    controller().persistStacksNow();
    const auto written = StackPersistenceJson::decode(fileBytes(stacksPath()));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->stacks.size(), 2);
    EXPECT_EQ(written->stacks.first().ordinal, 3'000'000'000);
    // A bookmark without any notes is still written back.
    EXPECT_EQ(written->bookmarks.value().size(), 1);
}

// One state of the stacks path in which the launch must neither use nor replace what is there.
struct HeldBackFile
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ between cases.
    const char *name;
    // Runs inside the test, before the launch, and is given the stacks path of that test's own
    // data folder.
    std::function<void(const QString &path)> make;
    // What the alert says of the file.
    const char *why;
};

// GoogleTest finds this by argument lookup and prints the case by name; otherwise it would show
// the raw bytes of the struct.
void PrintTo(const HeldBackFile &file, std::ostream *out)
{
    *out << file.name;
}

// The base is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second test base.
class HeldBackStacksFileTest : public StackPersistenceTest,
                               public ::testing::WithParamInterface<HeldBackFile>
{};

TEST_P(HeldBackStacksFileTest, TheFirstStackMadeTellsThatStacksCannotBeKeptAndWhy)
{
    GetParam().make(stacksPath());
    const QByteArray before = fileBytes(stacksPath());
    launch();
    QList<AlertRequest> alerts;
    desktop->onAlert([&](const AlertRequest &alert) { alerts.append(alert); });
    EXPECT_TRUE(alerts.isEmpty()) << "nothing to say before a stack is made";

    // Two stacks are made so that the second one can show that the alert is not repeated.
    registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    ASSERT_EQ(alerts.size(), 1) << "told once";
    EXPECT_EQ(alerts.first().message, QStringLiteral("Stacks can’t be kept"));
    EXPECT_TRUE(alerts.first().informativeText.contains(QLatin1StringView(GetParam().why)))
        << alerts.first().informativeText.toStdString();
    EXPECT_TRUE(alerts.first().informativeText.contains(u"last only until Mirvo quits"));

    // Quitting must not be held up: the flush reports success although these stacks cannot be
    // written.
    ASSERT_TRUE(controller().stackPersistence().flushForQuit());
    EXPECT_EQ(fileBytes(stacksPath()), before) << "the file is left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Files, HeldBackStacksFileTest,
    ::testing::Values(HeldBackFile{"NewerVersion",
                                   [](const QString &path) {
                                       // The extra key is unknown here and would vanish in a
                                       // rewrite, so the comparison of bytes would notice one.
                                       writeBytes(
                                           path, R"({"schemaVersion":9,"stacks":[],"later":true})");
                                   },
                                   "written by a newer version"},
                      // A folder where the file should be cannot be read, whoever runs the test.
                      HeldBackFile{"Unreadable",
                                   [](const QString &path) {
                                       // The folder takes the file's own path. With something
                                       // inside it, a plain folder delete fails too, so the path
                                       // stays blocked.
                                       ASSERT_TRUE(QDir().mkpath(path));
                                       writeBytes(path + u"/inside", "x");
                                   },
                                   "could not read"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StackPersistenceTest, AFailedWriteIsTriedAgainLaterEachTimeUntilItGoesThrough)
{
    launch();
    // Lets the launch's own save finish first, so the failures below belong to the stack made
    // later.
    scheduler.advanceSeconds(1);
    // A folder in the file's place makes every write fail until it goes.
    QFile::remove(stacksPath());
    ASSERT_TRUE(QDir().mkpath(stacksPath()));
    writeBytes(stacksPath() + u"/inside", "x");
    registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    // The new stack's delayed save comes due at half a second and meets the folder.
    scheduler.advanceSeconds(0.5);
    EXPECT_TRUE(controller().savedStacks.saveError());
    // The first retry comes one second after the failure and finds the folder still there.
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(controller().savedStacks.saveError()) << "the first retry failed too";

    ASSERT_TRUE(QDir(stacksPath()).removeRecursively());
    // The second retry waits two seconds: at 1.9 nothing is written although the path is free
    // again, and at 2.1 the file is there.
    scheduler.advanceSeconds(1.9);
    EXPECT_FALSE(QFile::exists(stacksPath())) << "the second retry waits twice as long";
    scheduler.advanceSeconds(0.2);
    const auto written = StackPersistenceJson::decode(fileBytes(stacksPath()));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->stacks.size(), 1);
    // A write that goes through clears the error left by the earlier failures.
    EXPECT_FALSE(controller().savedStacks.saveError());
}
