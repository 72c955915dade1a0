/*
 * These tests drive AttachmentCopySaver against real files in a temporary folder and read the
 * result from the widgets and the disk. saveCopy only opens a save panel, so a test calls it,
 * finds the panel on the note window, answers or rejects it, and then checks the files. writeData
 * takes bytes and a finished path and needs no panel. Failures show up as message boxes, which
 * onlyAlert turns into one string to compare.
 */
#include "SavePanelSupport.h"
#include "TestSupport.h"
#include "objects/files/AttachmentCopySaver.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

class AttachmentCopySaverTest : public ::testing::Test
{
protected:
    // Only joins the name to the folder and creates nothing, so a path may name a file that is not
    // there.
    QString path(const QString &name) const { return folder.filePath(name); }
    // The one alert on the note window, its texts as "text | informative".
    QString onlyAlert()
    {
        // With no alert or several, the result is the count, such as "0 alerts". A test can then
        // expect silence with the same comparison it uses for a text, and a failure shows how many
        // were open.
        const QList<QMessageBox *> alerts = openAlerts(window);
        if (alerts.size() != 1)
            return QStringLiteral("%1 alerts").arg(alerts.size());
        return alerts.front()->text() + QStringLiteral(" | ") + alerts.front()->informativeText();
    }

    // Members are destroyed in reverse order, so the window goes before the folder is removed from
    // disk.
    QTemporaryDir folder;
    QWidget window;
};

TEST_F(AttachmentCopySaverTest, AMissingSourceIsSaidAndNoPanelShows)
{
    // No test step creates gone.pdf, so the source has to be checked before a panel is opened.
    AttachmentCopySaver::saveCopy(path("gone.pdf"), QStringLiteral("Plan.pdf"), &window);
    EXPECT_EQ(openSavePanel(window), nullptr);
    EXPECT_EQ(onlyAlert(),
              QStringLiteral("The original file is missing | Mirvo couldn't find the file to "
                             "copy. It may have been removed since the note was opened."));
    // value(0) gives null on an empty list, so the assertion below stops the test instead of a
    // crash.
    QMessageBox *alert = openAlerts(window).value(0);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowModality(), Qt::WindowModal) << "a sheet on the note window";
    ASSERT_EQ(alert->buttons().size(), 1);
    EXPECT_EQ(alert->standardButton(alert->buttons().front()), QMessageBox::Ok);
}

TEST_F(AttachmentCopySaverTest, TheCopyReplacesWhatWasThereAndLeavesNoSibling)
{
    writeBytes(path("store/stored.pdf"), "stored bytes");
    writeBytes(path("out/Plan.pdf"), "old");
    // The suggested name carries two parent steps. The panel must offer just the last part,
    // Plan.pdf, or the name could steer the copy into another folder.
    AttachmentCopySaver::saveCopy(path("store/stored.pdf"), QStringLiteral("../../Plan.pdf"),
                                  &window);
    QFileDialog *panel = openSavePanel(window);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(panel->windowModality(), Qt::WindowModal);
    const QFileInfo suggested(panel->selectedFiles().value(0));
    EXPECT_EQ(suggested.fileName(), QStringLiteral("Plan.pdf")) << "a synced path stays a name";
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A test machine may have no desktop folder, so the suggested folder is compared only where
    // one exists.
    if (QFileInfo(desktop).isDir()) {
        EXPECT_EQ(suggested.absolutePath(), QFileInfo(desktop).absoluteFilePath());
    }

    // The chosen path already holds "old", so this answer takes the replacing route.
    confirmSavePanel(*panel, path("out/Plan.pdf"));
    EXPECT_EQ(bytesOf(path("out/Plan.pdf")), "stored bytes");
    // A temporary file left beside the copy would appear as a second entry here.
    EXPECT_EQ(folderEntries(path("out")), QStringList{"Plan.pdf"});
    EXPECT_EQ(bytesOf(path("store/stored.pdf")), "stored bytes");
    EXPECT_EQ(onlyAlert(), QStringLiteral("0 alerts"));
}

TEST_F(AttachmentCopySaverTest, ASourceGoneOnceThePanelIsAnsweredFailsTheWriteAndSaysWhy)
{
    writeBytes(path("stored.pdf"), "stored bytes");
    AttachmentCopySaver::saveCopy(path("stored.pdf"), QStringLiteral("Plan.pdf"), &window);
    QFileDialog *panel = openSavePanel(window);
    ASSERT_NE(panel, nullptr);
    // The source existed when the panel opened and is removed before the answer, so the early
    // check has passed and the copy step itself has to report the failure.
    QFile::remove(path("stored.pdf"));
    confirmSavePanel(*panel, path("out/Saved.pdf"));
    // The alert names the chosen destination, Saved.pdf, and not the suggested Plan.pdf. Its last
    // line carries the system's own reason.
    EXPECT_EQ(onlyAlert(),
              QStringLiteral("Couldn't save \u201CSaved.pdf\u201D | Mirvo couldn't write the "
                             "file. Please check that the destination has free space and that "
                             "you have permission to write there.\n\nError: No such file or "
                             "directory"));
    // A failed copy must not leave an empty or partial file under the chosen name.
    EXPECT_FALSE(QFileInfo::exists(path("out/Saved.pdf")));
}

TEST_F(AttachmentCopySaverTest, CancellingThePanelDoesNothing)
{
    writeBytes(path("stored.pdf"), "stored bytes");
    AttachmentCopySaver::saveCopy(path("stored.pdf"), QStringLiteral("Plan.pdf"), &window);
    QFileDialog *panel = openSavePanel(window);
    ASSERT_NE(panel, nullptr);
    panel->reject();
    EXPECT_EQ(onlyAlert(), QStringLiteral("0 alerts"));
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"stored.pdf"});
}

TEST_F(AttachmentCopySaverTest, WrittenBytesMakeAMissingFolderOrReplaceAndAFailureIsSaid)
{
    // Neither "gone" nor "since" exists yet, so both levels have to be created before the bytes
    // can be written.
    AttachmentCopySaver::writeData("picture", path("gone/since/Image.png"), &window);
    EXPECT_EQ(bytesOf(path("gone/since/Image.png")), "picture");
    AttachmentCopySaver::writeData("again", path("gone/since/Image.png"), &window);
    EXPECT_EQ(bytesOf(path("gone/since/Image.png")), "again");
    EXPECT_EQ(folderEntries(path("gone/since")), QStringList{"Image.png"});
    EXPECT_EQ(onlyAlert(), QStringLiteral("0 alerts"));

    // A file where the folder should be stops even a root test run.
    writeBytes(path("blocker"), "a file");
    AttachmentCopySaver::writeData("picture", path("blocker/Image.png"), &window);
    // Only the start is compared, because the reason after the bar depends on how the system
    // reports the blocked folder.
    EXPECT_TRUE(onlyAlert().startsWith(QStringLiteral("Couldn't save \u201CImage.png\u201D | ")))
        << onlyAlert().toStdString();
    EXPECT_EQ(bytesOf(path("blocker")), "a file");
}

TEST_F(AttachmentCopySaverTest, WithoutAWindowTheAlertStandsAlone)
{
    AttachmentCopySaver::saveCopy(path("gone.pdf"), QStringLiteral("Plan.pdf"), nullptr);
    QMessageBox *alert = nullptr;
    // There is no note window to search from, so the box is looked for among the top-level
    // widgets. Hidden ones are skipped, since a closed box may still await deletion.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible())
            alert = box;
    }
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("The original file is missing"));
    EXPECT_EQ(alert->parentWidget(), nullptr);
    EXPECT_EQ(alert->windowModality(), Qt::ApplicationModal);
    // The box is application modal, so left open it would block input to the windows of later
    // tests.
    alert->close();
}

} // namespace
