/*
 * Exports one open note as PDF and PNG into a temporary folder, then checks what lies on disk,
 * what was reported and what was revealed. SetUp opens the note and collects the shell's reveal
 * calls in a list; runExport starts a writer and turns the event loop until the completion
 * callback comes. A test can step in between those two points to close the note or destroy the
 * desktop. The callback is expected after a failure too, so one wait serves both outcomes.
 */
#include "ExportFixture.h"
#include "NoteTextViewDriver.h"
#include "TestShell.h"
#include "windows/export/capture/ExportCaptureGeometry.h"
#include "windows/manager/rooms/shell/ShellFiles.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtGui/QTextCursor>
#include <QtPdf/QPdfDocument>
#include <QtWidgets/QTextEdit>

class NoteExportWriters : public ExportFixture
{
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        // Set before start() runs, so the desktop's shell records revealed paths here instead of
        // opening a file manager.
        adjustShell = [this](TestShell &shell) {
            shell.files.revealFile = [this](const QString &path) {
                revealed.append(path);
            };
        };
        const NoteRecord record =
            note(QStringLiteral("Report\nsecret plans"), Rect(100, 100, 330, 480));
        noteID = record.id;
        start({record});
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // window without checking it again.
        ASSERT_TRUE(desktop->window(noteID));
    }

    // Looks the window up on each call, so the result stays right after the note is closed and
    // reopened. The window must be open, as the pointer is dereferenced.
    MirvoTextView &textView() { return *asTextView(noteWindowTextView(desktop->window(noteID))); }

    // Runs one export through its wait for the posters.
    void runExport(void (NoteExport::*exporter)(const QUuid &, const QString &,
                                                std::function<void()>),
                   const std::function<void()> &duringTheWait = {})
    {
        bool finished = false;
        (desktop->room<NoteExport>().*exporter)(noteID, chosen.path(),
                                                [&finished] { finished = true; });
        // Runs once the exporter has returned but before this helper turns the event loop, so the
        // export is still unfinished for work that needs the loop.
        if (duringTheWait)
            duringTheWait();
        ASSERT_TRUE(processEventsUntil([&finished] { return finished; }));
    }

    QStringList chosenEntries() const
    {
        // Hidden entries are listed too, so a leftover dot file would fail the tests that expect
        // an empty folder.
        return QDir(chosen.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir chosen;
    QUuid noteID;
    QStringList revealed;
};

TEST_F(NoteExportWriters, aPDFInAFolderOfItsOwnWithTheTextAsText)
{
    const int widthBefore = textEditOf(textView()).width();
    // Only a note below this limit is widened; otherwise the width checks further down would prove
    // nothing.
    ASSERT_LT(widthBefore, ExportMinimumWidth::narrowerThan);
    runExport(&NoteExport::exportNoteAsPDFInto);
    EXPECT_TRUE(alerts.isEmpty());
    ASSERT_EQ(chosenEntries(), QStringList{QStringLiteral("Report")});
    const QString folder = QDir(chosen.path()).filePath(QStringLiteral("Report"));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Report.pdf")});
    EXPECT_EQ(revealed, QStringList{folder});
    QPdfDocument document;
    ASSERT_EQ(document.load(QDir(folder).filePath(QStringLiteral("Report.pdf"))),
              QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    // The 330-point note is captured 500 points wide.
    EXPECT_EQ(document.pagePointSize(0).width(), 572);
    EXPECT_EQ(textEditOf(textView()).width(), widthBefore);
    EXPECT_TRUE(document.getAllText(0).text().contains(QStringLiteral("secret")));

    // A second export to the same place must not overwrite the first: folder and file both take
    // the number.
    runExport(&NoteExport::exportNoteAsPDFInto);
    EXPECT_TRUE(QFileInfo::exists(
        QDir(chosen.path()).filePath(QStringLiteral("Report (2)/Report (2).pdf"))));
}

TEST_F(NoteExportWriters, aRedactedNoteBecomesPicturesWithoutItsText)
{
    QTextCursor cursor = textEditOf(textView()).document()->find(QStringLiteral("secret"));
    ASSERT_FALSE(cursor.isNull());
    QTextCharFormat black;
    black.setBackground(Qt::black);
    // Merging changes the background alone and leaves the rest of the word's format as it was.
    cursor.mergeCharFormat(black);
    runExport(&NoteExport::exportNoteAsPDFInto);
    EXPECT_TRUE(alerts.isEmpty());
    QPdfDocument document;
    ASSERT_EQ(document.load(QDir(chosen.path()).filePath(QStringLiteral("Report/Report.pdf"))),
              QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_FALSE(document.getAllText(0).text().contains(QStringLiteral("secret")));
    // "Report" was not blacked out, yet it must be gone as well: one redaction turns the whole
    // page into a picture.
    EXPECT_FALSE(document.getAllText(0).text().contains(QStringLiteral("Report")));
}

TEST_F(NoteExportWriters, aNoteClosedDuringThePostersFailsAndLeavesNothing)
{
    for (auto exporter : {&NoteExport::exportNoteAsPDFInto, &NoteExport::exportNoteAsPNGInto}) {
        alerts.clear();
        // The first pass leaves the note closed, so the second writer needs its window opened
        // again.
        desktop->openNoteWindow(noteID, false, false, false);
        runExport(exporter, [this] { desktop->closeNote(noteID, false, false); });
        EXPECT_EQ(exportFailures(),
                  QStringList{QStringLiteral("Couldn't capture the note.")});
        EXPECT_TRUE(chosenEntries().isEmpty());
        EXPECT_TRUE(revealed.isEmpty());
    }
}

TEST_F(NoteExportWriters, aPNGBesideTheOnesBeforeIt)
{
    runExport(&NoteExport::exportNoteAsPNGInto);
    runExport(&NoteExport::exportNoteAsPNGInto);
    EXPECT_TRUE(alerts.isEmpty());
    // In name order a space sorts before a full stop, which puts "Report (2).png" ahead of
    // "Report.png".
    EXPECT_EQ(chosenEntries(),
              (QStringList{QStringLiteral("Report (2).png"), QStringLiteral("Report.png")}));
    const QImage image(QDir(chosen.path()).filePath(QStringLiteral("Report.png")));
    const double scale = exportCaptureScale(textEditOf(textView()));
    // The picture is measured in pixels: 500 points at a scale of 2 would give 1000.
    EXPECT_EQ(image.width(), qRound(ExportMinimumWidth::width * scale));
    EXPECT_EQ(revealed.size(), 2);
}

TEST_F(NoteExportWriters, aManagerGoneDuringThePostersTakesTheFolderBack)
{
    runExport(&NoteExport::exportNoteAsPDFInto, [this] {
        // The folder is already there during the wait, so the empty listing at the end proves it
        // was removed and not merely never made.
        EXPECT_EQ(chosenEntries(), QStringList{QStringLiteral("Report")});
        desktop.reset();
    });
    EXPECT_TRUE(chosenEntries().isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
}
