/*
 * Exports the note data to a zip archive through DataTransfer and checks the archive, the alerts
 * and what is left on disk. The shell's file hooks are replaced, so a test chooses the destination
 * by setting chosenDestination and reads back beeps and revealed paths. Writing goes on after
 * exportNoteData() returns, so the tests wait for dataExportFinished before they look at the
 * result.
 */
#include "TestShell.h"
#include "TestSupport.h"
#include "WindowsFixture.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "windows/manager/rooms/shell/ShellFiles.h"
#include "windows/noteactions/DataTransfer.h"

#include <QtTest/QSignalSpy>
#include <zip.h>

namespace {

class DataExportTest : public WindowsFixture
{
protected:
    TestDesktop &startExporting()
    {
        seedNotes({note("Kept", Rect{100, 100, 330, 480})});
        // An old backup in the data folder, there so that a test can check that the archive leaves
        // it out.
        writeBytes(dataFolder() + u"/Backups/notes-old.json", "old");
        TestDesktop &windows = startDesktop();
        // Stands in for the file dialog. While chosenDestination is unset it returns no path,
        // which is what a cancelled dialog gives.
        windows.shell().files.chooseExportDestination = [this](const QString &proposedName) {
            proposedNames.append(proposedName);
            return chosenDestination;
        };
        windows.shell().files.beep = [this] {
            ++beeps;
        };
        windows.shell().files.revealFile = [this](const QString &path) {
            revealed.append(path);
        };
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows;
    }

    QStringList proposedNames;
    std::optional<QString> chosenDestination;
    QStringList revealed;
    QList<AlertRequest> alerts;
    int beeps = 0;
};

// The export snapshots in the large private temporary root.
QStringList exportSnapshots()
{
    return QDir(PrivateTemporaryRoot::forLargeFiles().path())
        .entryList({QStringLiteral("mirvo-export-clone-*")},
                   QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Also false when the archive cannot be opened, so an entry's absence means something only beside
// one that is found. zip_name_locate() gives -1 for a missing entry, and zip_discard() closes the
// archive without writing to it.
bool archiveHolds(const QString &archivePath, const char *entry)
{
    int errorCode = 0;
    zip_t *archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &errorCode);
    if (!archive)
        return false;
    const bool found = zip_name_locate(archive, entry, 0) >= 0;
    zip_discard(archive);
    return found;
}

} // namespace

TEST_F(DataExportTest, ExportsTheFlushedDataAndRevealsTheArchive)
{
    TestDesktop &windows = startExporting();
    chosenDestination = dir.filePath("Exports/mine.zip");
    // The export does not make a missing folder; the failing test below depends on that.
    QDir().mkpath(dir.filePath("Exports"));
    // Set up before the export starts, so the signal cannot be missed.
    QSignalSpy finished(&windows.room<DataTransfer>(), &DataTransfer::dataExportFinished);

    windows.room<DataTransfer>().exportNoteData();
    ASSERT_TRUE(windows.room<DataTransfer>().isExportingData());
    windows.room<DataTransfer>().exportNoteData(); // a second request while writing only beeps
    ASSERT_TRUE(finished.wait(5000));

    // One name for two requests: the second was turned away before it asked for a destination.
    EXPECT_EQ(proposedNames.size(), 1);
    EXPECT_TRUE(proposedNames.value(0).startsWith("Mirvo Data "));
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(windows.room<DataTransfer>().isExportingData());
    EXPECT_EQ(revealed, QStringList{*chosenDestination});
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_TRUE(archiveHolds(*chosenDestination, "Mirvo Data/README.txt"));
    EXPECT_TRUE(archiveHolds(*chosenDestination, "Mirvo Data/Mirvo/notes.json"));
    EXPECT_FALSE(archiveHolds(*chosenDestination, "Mirvo Data/Mirvo/Backups/notes-old.json"));
    // Nothing of the export stays outside the archive.
    EXPECT_TRUE(exportSnapshots().isEmpty());
    // Hidden files are listed too, so a partly written file left beside the archive would show.
    EXPECT_EQ(QDir(dir.filePath("Exports"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"mine.zip"});
}

TEST_F(DataExportTest, CancelDoesNothingAndAFailedWriteIsReported)
{
    TestDesktop &windows = startExporting();
    // No destination is set yet, so this export is cancelled.
    windows.room<DataTransfer>().exportNoteData();
    EXPECT_FALSE(windows.room<DataTransfer>().isExportingData());
    EXPECT_TRUE(alerts.isEmpty());

    chosenDestination = dir.filePath("missing folder/mine.zip");
    QSignalSpy finished(&windows.room<DataTransfer>(), &DataTransfer::dataExportFinished);
    windows.room<DataTransfer>().exportNoteData();
    ASSERT_TRUE(finished.wait(5000));

    EXPECT_TRUE(revealed.isEmpty());
    // The count runs over both the cancelled and the failed export.
    EXPECT_EQ(beeps, 1);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].message, "Export Failed");
    EXPECT_TRUE(alerts[0].informativeText.startsWith("Mirvo couldn't write the export. "));
    // Longer than the fixed sentence, so some reason follows it; its wording is left open.
    EXPECT_GT(alerts[0].informativeText.size(),
              QString("Mirvo couldn't write the export. ").size());
    EXPECT_FALSE(windows.room<DataTransfer>().isExportingData());
    EXPECT_TRUE(exportSnapshots().isEmpty());
}
