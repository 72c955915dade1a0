/*
 * Drives exports from their entry points through the format menu and folder panel to the finished
 * file, along with the guards, default names, folder numbering and the missing attachments notice.
 * An export from the library opens a window for a closed note and keeps it until the menu, panel
 * and writing are done. exportOnlyNoteIDs and pendingExportCounts track this and must be empty
 * again at the end. Delays are stepped on the fixture's scheduler, while processEventsUntil waits
 * for what Qt itself must show or finish.
 */
#include "ExportFixture.h"
#include "app/AlertPresenter.h"
#include "model/values/Identifier.h"
#include "windows/export/ExportFolder.h"
#include "windows/manager/ObservedNoteState.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <algorithm>

using namespace Qt::StringLiterals;

class ExportFrontTest : public ExportFixture
{
protected:
    // Notes are closed by default, so an export from the library has to open the window itself.
    NoteRecord titled(const QString &title, bool open = false)
    {
        NoteRecord record = note(u"body"_s, {100, 100, 300, 300}, open);
        record.title = title;
        return record;
    }

    // The library's "Export As…" on the note, up to its format menu.
    QMenu *libraryExportMenu(TestDesktop &windows, const QUuid &noteID)
    {
        windows.room<NoteExport>().exportFromLibrary(noteID);
        // The menu is due only after this delay on the scheduler, and Qt then still has to show
        // it, hence the event wait that follows.
        scheduler.advanceSeconds(NoteExport::exportMenuDelaySeconds);
        QMenu *menu = nullptr;
        // The lambda assigns and tests in one step, so menu stays null if the wait runs out;
        // callers assert on it.
        EXPECT_TRUE(processEventsUntil([&] { return (menu = shown<QMenu>(u"exportFormatMenu"_s)); }));
        return menu;
    }

    // The folder panel once shown, answered with the folder typed as a user or a script would;
    // null when no panel showed.
    QFileDialog *answerFolderPanel(const QString &folder)
    {
        QFileDialog *panel = nullptr;
        EXPECT_TRUE(processEventsUntil([&] { return (panel = shown<QFileDialog>(u"exportFolderPanel"_s)); }));
        // This is the object name of the line edit inside Qt's own file dialog. A native dialog
        // would have no such child, so the helper depends on the panel not being native.
        auto *field = panel ? panel->findChild<QLineEdit *>(u"fileNameEdit"_s) : nullptr;
        EXPECT_TRUE(field);
        if (!field)
            return nullptr;
        field->setText(folder);
        // Return accepts the dialog with the typed folder, so the export goes on from inside this
        // call.
        QTest::keyClick(field, Qt::Key_Return);
        return panel;
    }

    // As a click does: the menu goes, then its item acts.
    void chooseFromMenu(QMenu &menu, const QString &title)
    {
        // The list is held in a variable because the iterator found in it is used until the end of
        // the function.
        const auto rows = menu.actions();
        const auto row = std::ranges::find(rows, title, &QAction::text);
        ASSERT_NE(row, rows.end()) << title.toStdString();
        menu.hide();
        (*row)->trigger();
        // Due work runs only after both the hide and the trigger, so a window release queued by
        // the closing menu comes after the choice has been made.
        scheduler.runDue();
    }
};

TEST_F(ExportFrontTest, TheDefaultNameIsTheTrimmedTitleOrTheNumberedDisplayTitle)
{
    const NoteRecord spaced = titled(u"  Report  "_s);
    // Twenty characters over the limit: the name is cut to 100.
    const NoteRecord longTitle = titled(QString(120, u'a'));
    // The slash and the colon are removed, not replaced, which gives "abc".
    const NoteRecord slashes = titled(u"a/b:c"_s);
    NoteRecord firstUntitled = note(QString(), {100, 100, 300, 300}, false);
    // A lone line break counts as no text. As the second such note it is numbered 2, so the number
    // depends on the other seeded notes and all of them must be in the store.
    NoteRecord secondUntitled = note(u"\n"_s, {100, 100, 300, 300}, false);
    // Without a title the first line of the text serves as the name.
    NoteRecord textOnly = note(u"Groceries\nmilk"_s, {100, 100, 300, 300}, false);
    TestDesktop &windows =
        start({spaced, longTitle, slashes, firstUntitled, secondUntitled, textOnly});

    EXPECT_EQ(windows.room<NoteExport>().defaultExportName(spaced), u"Report"_s);
    EXPECT_EQ(windows.room<NoteExport>().defaultExportName(longTitle), QString(100, u'a'));
    EXPECT_EQ(windows.room<NoteExport>().defaultExportName(slashes), u"abc"_s);
    EXPECT_EQ(windows.room<NoteExport>().defaultExportName(textOnly), u"Groceries"_s);
    EXPECT_EQ(windows.room<NoteExport>().defaultExportName(secondUntitled), u"Untitled 2"_s);
}

TEST_F(ExportFrontTest, EachExportGetsAFolderOfItsOwnBesideTheEarlierOnes)
{
    QTemporaryDir chosen;
    QStringList made;
    // The same name is asked for three times. The first folder gets it bare and numbering starts
    // at 2.
    for (int i = 0; i < 3; ++i) {
        const std::expected<ExportFolder, QString> folder =
            makeUniqueExportFolder(chosen.path(), u"Report"_s);
        ASSERT_TRUE(folder.has_value()) << folder.error().toStdString();
        EXPECT_TRUE(QFileInfo(folder->path).isDir());
        EXPECT_EQ(folder->path, chosen.path() + u'/' + folder->name);
        made.append(folder->name);
    }
    EXPECT_EQ(made, (QStringList{u"Report"_s, u"Report (2)"_s, u"Report (3)"_s}));

    // A file holds a name as well as a folder does.
    QFile plan(chosen.filePath(u"Plan"_s));
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    EXPECT_EQ(makeUniqueExportFolder(chosen.path(), u"Plan"_s)->name, u"Plan (2)"_s);

    // The chosen folder must already exist: a missing one gives an error and is not created along
    // the way.
    const std::expected<ExportFolder, QString> nowhere =
        makeUniqueExportFolder(chosen.filePath(u"missing"_s), u"Report"_s);
    ASSERT_FALSE(nowhere.has_value());
    EXPECT_FALSE(nowhere.error().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(chosen.filePath(u"missing"_s)));
}

TEST_F(ExportFrontTest, TheFolderSearchEndsOnceEveryNameItMayTryIsTaken)
{
    QTemporaryDir chosen;
    QDir root(chosen.path());
    for (const QString &name : {u"R"_s, u"R (2)"_s, u"R (3)"_s})
        ASSERT_TRUE(root.mkdir(name));
    // The limit counts the bare name too, so 3 covers R, R (2) and R (3), all taken. Raising it to
    // 4 below reaches R (4).
    const std::expected<ExportFolder, QString> folder =
        makeUniqueExportFolder(chosen.path(), u"R"_s, 3);
    ASSERT_FALSE(folder.has_value());
    EXPECT_FALSE(folder.error().isEmpty());
    EXPECT_FALSE(root.exists(u"R (4)"_s));
    EXPECT_EQ(makeUniqueExportFolder(chosen.path(), u"R"_s, 4)->name, u"R (4)"_s);
}

TEST_F(ExportFrontTest, GuardsRefuseClosedAndLockedNotesBeforeAnyPanel)
{
    // Locked and also closed, so the order of the two guards decides which message appears.
    NoteRecord locked = titled(u"Secret"_s);
    locked.isLocked = true;
    const NoteRecord open = titled(u"Open"_s, true);
    TestDesktop &windows = start({locked, open});

    // Per note a missing window is reported before the lock.
    windows.room<NoteExport>().exportMarkdown(locked.id);
    windows.room<NoteExport>().exportPDF(locked.id);
    // The library tests the lock first and opens nothing.
    windows.room<NoteExport>().exportFromLibrary(locked.id);
    // Waits out the delay so that a menu scheduled in spite of the refusal would show up in the
    // checks below.
    scheduler.advanceSeconds(NoteExport::exportMenuDelaySeconds);
    EXPECT_EQ(exportFailures(), (QStringList{u"Open the note before exporting."_s,
                                       u"Open the note before exporting."_s,
                                       u"Unlock the note before exporting."_s}));
    EXPECT_FALSE(windows.window(locked.id));
    EXPECT_TRUE(windows.room<NoteExport>().exportOnlyNoteIDs.isEmpty());
    EXPECT_FALSE(shown<QMenu>(u"exportFormatMenu"_s));

    // Unknown notes stop silently.
    alerts.clear();
    windows.room<NoteExport>().exportMarkdown(Identifier::make());
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_FALSE(shown<QFileDialog>(u"exportFolderPanel"_s));
}

TEST_F(ExportFrontTest, ALockedNoteIsCapturedOnlyOnceUnlockedForTheSession)
{
    NoteRecord locked = titled(u"Secret"_s);
    locked.isLocked = true;
    const NoteRecord open = titled(u"Open"_s);
    TestDesktop &windows = start({locked, open});
    // Despite its name this note has no window here; sealing depends on the lock, not on being
    // open.
    EXPECT_FALSE(windows.isNoteSealed(open));
    EXPECT_TRUE(windows.isNoteSealed(locked));
    // Unlocking for the session only adds the id to this set. The record passed below still has
    // isLocked true, so the set must override it.
    windows.room<ObservedNoteState>().unlockedNoteIDs.insert(locked.id);
    EXPECT_FALSE(windows.isNoteSealed(locked));
}

TEST_F(ExportFrontTest, AWindowOpenedForTheMenuClosesWhenTheMenuIsDismissed)
{
    const NoteRecord closed = titled(u"Report"_s);
    TestDesktop &windows = start({closed});

    windows.room<NoteExport>().exportFromLibrary(closed.id);
    // The window is there as soon as the call returns; only the menu is delayed.
    ASSERT_TRUE(windows.window(closed.id));
    EXPECT_TRUE(windows.room<NoteExport>().exportOnlyNoteIDs.contains(closed.id));
    EXPECT_FALSE(shown<QMenu>(u"exportFormatMenu"_s)) << "the menu waits for the window";

    scheduler.advanceSeconds(NoteExport::exportMenuDelaySeconds);
    QMenu *menu = nullptr;
    ASSERT_TRUE(processEventsUntil([&] { return (menu = shown<QMenu>(u"exportFormatMenu"_s)); }));
    QStringList titles;
    QStringList enabled;
    for (const QAction *item : menu->actions()) {
        if (item->isSeparator())
            continue;
        titles.append(item->text());
        if (item->isEnabled())
            enabled.append(item->text());
    }
    EXPECT_EQ(titles, (QStringList{u"PDF"_s, u"Markdown"_s, u"PNG"_s, u"Shareable Note"_s}));
    EXPECT_EQ(enabled, titles);

    // Closing without a choice releases the window through the scheduler, so the due work has to
    // run before the checks.
    menu->close();
    scheduler.runDue();
    EXPECT_FALSE(windows.window(closed.id));
    EXPECT_TRUE(windows.room<NoteExport>().exportOnlyNoteIDs.isEmpty());
}

TEST_F(ExportFrontTest, AnExportOnlyWindowStaysUntilTheFolderPanelIsDone)
{
    const NoteRecord closed = titled(u"Report"_s);
    TestDesktop &windows = start({closed});
    QMenu *menu = libraryExportMenu(windows, closed.id);
    ASSERT_TRUE(menu);
    chooseFromMenu(*menu, u"Markdown"_s);

    QFileDialog *panel = nullptr;
    ASSERT_TRUE(processEventsUntil([&] { return (panel = shown<QFileDialog>(u"exportFolderPanel"_s)); }));
    EXPECT_TRUE(windows.window(closed.id)) << "a free-standing panel counts as much as a sheet";
    EXPECT_EQ(panel->windowTitle(), u"Choose where to save \"Report\""_s);
    EXPECT_EQ(panel->fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(panel->testOption(QFileDialog::DontUseNativeDialog));
    // The panel belongs to the note's window and is modal to that window alone, so other windows
    // stay usable.
    EXPECT_EQ(panel->parentWidget(), windows.windowWidget(closed.id));
    EXPECT_EQ(panel->windowModality(), Qt::WindowModal);

    // Cancelling releases the window within this call; unlike after a dismissed menu, the
    // scheduler need not run.
    panel->reject();
    EXPECT_FALSE(windows.window(closed.id));
    EXPECT_TRUE(windows.room<NoteExport>().exportOnlyNoteIDs.isEmpty());
    EXPECT_TRUE(windows.room<NoteExport>().pendingExportCounts.isEmpty());
}

TEST_F(ExportFrontTest, AnExportOnlyWindowStaysUntilItsPDFIsWritten)
{
    const NoteRecord closed = titled(u"Report"_s);
    TestDesktop &windows = start({closed});
    QTemporaryDir chosen;
    QMenu *menu = libraryExportMenu(windows, closed.id);
    ASSERT_TRUE(menu);
    chooseFromMenu(*menu, u"PDF"_s);
    ASSERT_TRUE(answerFolderPanel(chosen.path()));

    // The writer holds the window across its wait for the video stills, then lets it go.
    const QString pdfPath = QDir(chosen.path()).filePath(u"Report/Report.pdf"_s);
    // The closing window is the signal waited for. The file is checked right after it, so a window
    // released before the PDF was written would fail the test.
    ASSERT_TRUE(processEventsUntil([&] { return !windows.window(closed.id); }));
    EXPECT_TRUE(QFileInfo::exists(pdfPath));
    EXPECT_TRUE(windows.room<NoteExport>().exportOnlyNoteIDs.isEmpty());
    EXPECT_TRUE(windows.room<NoteExport>().pendingExportCounts.isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(ExportFrontTest, AWindowTheUserOpenedStaysAfterTheExport)
{
    const NoteRecord open = titled(u"Report"_s, true);
    TestDesktop &windows = start({open});
    ASSERT_TRUE(windows.window(open.id));
    QTemporaryDir chosen;

    windows.room<NoteExport>().exportMarkdown(open.id);
    QFileDialog *panel = answerFolderPanel(chosen.path());
    ASSERT_TRUE(panel);
    // Answering the panel also finishes the Markdown export, so the pending counts can be read
    // without another wait.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(windows.window(open.id));
    EXPECT_TRUE(windows.room<NoteExport>().pendingExportCounts.isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(ExportFrontTest, TheMissingAttachmentsNoticeCountsAndWaitsOncePerNote)
{
    const NoteRecord report = titled(u"Report"_s);
    TestDesktop &windows = start({report});
    AlertPresenter presenter(scheduler);
    // This listener is added beside the fixture's own. The alerts list therefore keeps each
    // request, while the presenter shows which of them are really queued.
    windows.onAlert([&presenter](const AlertRequest &alert) { presenter.present(alert); },
                    &presenter);

    // A count of zero means nothing was missing, so no alert is raised.
    windows.room<NoteExport>().reportMissingAttachments(0, report.id);
    EXPECT_TRUE(alerts.isEmpty());
    windows.room<NoteExport>().reportMissingAttachments(1, report.id);
    windows.room<NoteExport>().reportMissingAttachments(3, report.id);
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[0].message, u"Exported with missing attachments"_s);
    EXPECT_EQ(alerts[0].informativeText,
              u"Exported, but 1 attachment couldn't be copied. It may not have synced yet."_s);
    EXPECT_EQ(alerts[1].informativeText, u"Exported, but 3 attachments couldn't be copied. They "
                                         u"may not have synced yet."_s);
    EXPECT_EQ(alerts[1].key, u"export-missing-attachments:"_s + Identifier::text(report.id));
    // Both requests carry the same key, made from the note's id, so the list holds two while the
    // presenter keeps one.
    EXPECT_EQ(presenter.waitingCount(), 1) << "the second notice for the note is dropped";

    // Another id gives another key, so this notice is queued as well.
    windows.room<NoteExport>().reportMissingAttachments(2, Identifier::make());
    EXPECT_EQ(presenter.waitingCount(), 2);
}
