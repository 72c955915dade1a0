/*
 * Drives the import of a note data folder through a started desktop whose shell questions, folder
 * chooser, beep and relaunch are replaced by recorders. One test stops at the refusals, a declined
 * question and a newer format, and checks that the live data stays. The other follows an accepted
 * backup until the relaunch request, then looks at the folders left on disk.
 */
#include "TestShell.h"
#include "TestSupport.h"
#include "WindowsFixture.h"
#include "store/StoreLinks.h"
#include "store/cloud/LocalStoreReplacement.h"
#include "windows/manager/rooms/shell/ShellFiles.h"
#include "windows/noteactions/DataTransfer.h"

#include <QtTest/QTest>

namespace {

// Reports itself available, started until stop() is called, and without pending changes, so the
// import has no unsent work to consider and stopped shows whether sync was halted.
class ImportTestCloudSync final : public CloudSyncLink
{
public:
    bool isAvailable() const override { return true; }
    bool isStarted() const override { return !stopped; }
    bool hasPendingLocalChanges(Date) const override { return false; }
    void schedulePush(Date) override {}
    void schedulePreferencesPush() override {}
    void requestPushPass() override {}
    void stop() override { stopped = true; }
    bool stopped = false;
};

class DataImportTest : public WindowsFixture
{
protected:
    // The sync link and the note must be in place before the desktop starts, and the shell hooks
    // can be set only afterwards. The hooks read confirm and picked when called, so a test may
    // change them between two imports.
    TestDesktop &startImporting()
    {
        cloudSync = &importCloudSync;
        seedNotes({note("Live note", Rect{100, 100, 330, 480})});
        TestDesktop &windows = startDesktop();
        windows.shell().files.confirmImport = [this](const QString &text) {
            confirmations.append(text);
            return confirm;
        };
        windows.shell().files.chooseImportFolder = [this] {
            return picked;
        };
        windows.shell().files.beep = [this] {
            ++beeps;
        };
        // Counting instead of restarting keeps the test process alive.
        windows.shell().files.relaunch = [this](ShellFiles::RelaunchPath) {
            ++relaunches;
        };
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows;
    }

    // Returns the outer folder, two levels above notes.json, so the import has to find the Mirvo
    // folder inside the one picked.
    QString backupNotes(const QByteArray &notes)
    {
        writeBytes(dir.filePath("Downloads/Mirvo Data/Mirvo/notes.json"), notes);
        return dir.filePath("Downloads/Mirvo Data");
    }

    // Hidden folders are listed too, so a leftover working folder would show up in the count.
    // Sorting by name fixes the index of each entry.
    QStringList siblingsOfDataFolder() const
    {
        return QDir(dir.path())
            .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    ImportTestCloudSync importCloudSync;
    bool confirm = true;
    std::optional<QString> picked;
    QStringList confirmations;
    QList<AlertRequest> alerts;
    int beeps = 0;
    int relaunches = 0;
};

} // namespace

TEST_F(DataImportTest, ANewerBackupIsRefusedWithItsReasonAndNothingChanges)
{
    TestDesktop &windows = startImporting();
    confirm = false;
    windows.room<DataTransfer>().importNoteData();
    EXPECT_EQ(confirmations.size(), 1);
    EXPECT_TRUE(alerts.isEmpty());

    confirm = true;
    // Format 4 is refused as newer, while the other test imports format 3.
    picked = backupNotes(R"({"formatVersion":4,"notes":[]})");
    windows.room<DataTransfer>().importNoteData();

    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].message, "Not a Mirvo Backup");
    EXPECT_EQ(alerts[0].informativeText, "That backup was made by a newer version of Mirvo. "
                                         "Update Mirvo, then try importing it again.");
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(windows.room<DataTransfer>().isImportingData());
    EXPECT_EQ(windows.openWindowIDs().size(), 1);
    EXPECT_EQ(notesOnDisk().value(0).text, "Live note");
}

TEST_F(DataImportTest, ASuccessfulImportSwapsTheFolderKeepsABackupAndRestarts)
{
    TestDesktop &windows = startImporting();
    picked = backupNotes(R"({"formatVersion":3,"notes":[]})");
    // A fixed wall clock makes the backup's name predictable: 10:15:00 on 2026-03-01 ends it with
    // "2026-03-01 101500".
    scheduler.manualClock().setWallTime(
        Date::fromQDateTime(QDateTime(QDate(2026, 3, 1), QTime(10, 15, 0))));

    defaults.setValue("Mirvo.spotlightIndexVersion", 3);
    windows.room<DataTransfer>().importNoteData();
    EXPECT_TRUE(windows.room<DataTransfer>().isImportingData());
    EXPECT_TRUE(windows.openWindowIDs().isEmpty());
    EXPECT_TRUE(importCloudSync.stopped);
    EXPECT_FALSE(defaults.contains("Mirvo.spotlightIndexVersion"));
    windows.room<DataTransfer>().importNoteData(); // a second request while one runs only beeps
    EXPECT_EQ(beeps, 1);
    // The call returns while the import is still running, so the folders are checked only after
    // the relaunch request.
    QTRY_COMPARE_WITH_TIMEOUT(relaunches, 1, 5000);

    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_TRUE(defaults.value<bool>(LocalStoreReplacement::pendingKey).value_or(false));
    EXPECT_TRUE(notesOnDisk().isEmpty());
    const QStringList siblings = siblingsOfDataFolder();
    EXPECT_EQ(siblings.size(), 3) << siblings.join(", ").toStdString(); // Downloads, Mirvo, backup
    EXPECT_EQ(siblings.value(2), "Mirvo (backup before import 2026-03-01 101500)");
    QStringList keptNotes;
    for (const NoteRecord &record :
         NotesFile::read(dir.filePath(siblings.value(2) + "/notes.json")).notes)
        keptNotes.append(record.text);
    EXPECT_EQ(keptNotes, QStringList{"Live note"});
}
