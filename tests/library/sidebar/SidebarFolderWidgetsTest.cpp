/*
 * Drives the sidebar's folder section with synthetic mouse, key and drag events and checks both
 * the widgets and the store behind them. The fixture puts the section into a SidebarTestHost,
 * which merely counts state changes, so a test changes the store or the state and then calls
 * render() to see the rows follow. A rename lives in renamingFolder and renameText: rendering
 * turns them into a name field, and ending the rename clears the first. Delayed work and
 * animations run on the host's manual clock, while message boxes come from requests that
 * SidebarFolderAlerts::sync() picks up.
 */
#include "SidebarTestHost.h"
#include "library/cards/FolderMergeRequest.h"
#include "library/sidebar/folders/SidebarFolderAlerts.h"
#include "library/sidebar/folders/SidebarFolderDrops.h"
#include "library/sidebar/folders/SidebarFolderNameField.h"
#include "library/sidebar/folders/SidebarFolderRow.h"
#include "library/sidebar/folders/SidebarFolderSection.h"
#include "model/library/LibraryDragPayload.h"

#include <QtCore/QMimeData>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>

namespace {

// A folder section in the test host's list, shown in an active window and rendered on demand
// the way the sidebar renders after each change.
class SidebarFolderWidgetsTest : public ::testing::Test
{
protected:
    // The scroll area takes ownership of the section in setWidget(), so the fixture keeps a plain
    // pointer and deletes nothing. The window has to be active because several tests depend on
    // hasFocus() and on focus moving between widgets. A failed ASSERT here skips the test body.
    void SetUp() override
    {
        section = new SidebarFolderSection(host);
        host.listScrollArea().setWidgetResizable(true);
        host.listScrollArea().setWidget(section);
        QWidget &window = host.sidebarWidget();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Sorts a copy of the folder list, so the store keeps its own order while the section gets the
    // display order. The events processed afterwards let pending layout finish; without them a
    // check on y() could read old geometry.
    void render()
    {
        QList<NoteFolder> folders = host.store().preferences().folders;
        NoteFolder::sortFoldersInPlace(folders);
        section->render(folders, host.store().folderNoteCounts());
        QApplication::processEvents();
    }

    SidebarFolderRow *row(const QUuid &id)
    {
        return static_cast<SidebarFolderRow *>(section->folderRow(id));
    }

    // Searches the sidebar's descendants while events run, since a box may need some turns of the
    // event loop to appear. Hidden boxes are passed over, so one already answered is not mistaken
    // for a new one. Null means that none showed up.
    QMessageBox *openBox()
    {
        QMessageBox *found = nullptr;
        processEventsUntil([&] {
            for (QMessageBox *box : host.sidebarWidget().findChildren<QMessageBox *>()) {
                if (box->isVisible())
                    found = box;
            }
            return found != nullptr;
        });
        return found;
    }

    static void clickButton(QMessageBox &box, const QString &title)
    {
        for (QAbstractButton *button : box.buttons()) {
            if (button->text() == title)
                button->click();
        }
    }

    SidebarTestHost host;
    SidebarFolderSection *section = nullptr;
};

TEST_F(SidebarFolderWidgetsTest, RowsFollowTheFoldersAndKeepTheirWidgets)
{
    const NoteFolder a = host.addFolder("A");
    const NoteFolder b = host.addFolder("B");
    host.store().addNotesToFolder({host.addNote("n")}, b.id);
    render();
    QWidget *rowA = section->folderRow(a.id);
    ASSERT_EQ(section->folderRows().size(), 2);
    EXPECT_EQ(section->folderRows().at(0).first, a.id);
    EXPECT_EQ(row(a.id)->count(), 0);
    EXPECT_EQ(row(b.id)->count(), 1);

    // Pinning B puts it ahead of A, so the order goes from A, B to B, A. The y() check shows that
    // the widgets moved too, and rowA that the old widget was reused.
    host.store().setFolderPinned(b.id, true);
    host.store().renameFolder(a.id, "Renamed");
    render();
    EXPECT_EQ(section->folderRows().at(0).first, b.id);
    EXPECT_EQ(section->folderRow(a.id), rowA);
    EXPECT_EQ(row(a.id)->folder().name, "Renamed");
    EXPECT_LT(section->folderRow(b.id)->y(), rowA->y());

    host.store().deleteFolder(a.id);
    render();
    EXPECT_EQ(section->folderRows().size(), 1);
    EXPECT_EQ(section->folderRow(a.id), nullptr);
}

TEST_F(SidebarFolderWidgetsTest, ClicksSelectAndDoubleClickOnTheTitleOpensTheNameField)
{
    const NoteFolder a = host.addFolder("Alpha");
    render();
    SidebarFolderRow *rowA = row(a.id);
    QTest::mouseClick(rowA, Qt::LeftButton, {}, QPoint(100, rowA->height() / 2));
    EXPECT_EQ(host.shownSection, LibrarySection::folder(a.id));

    // The host does not redraw by itself, so the field is looked up after another render. It opens
    // focused with the whole name selected, ready to be typed over.
    QTest::mouseDClick(rowA, Qt::LeftButton, {}, QPoint(100, rowA->height() / 2));
    render();
    SidebarFolderNameField *field = rowA->nameField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->objectName(), "library-folder-name-field");
    EXPECT_EQ(field->text(), "Alpha");
    EXPECT_EQ(field->selectedText(), "Alpha");
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(SidebarFolderWidgetsTest, ReturnStoresTheTypedNameAndEscapeDropsIt)
{
    const NoteFolder a = host.addFolder("Alpha");
    render();
    // Escape goes first: it leaves the name at Alpha, so the second pass starts from the same
    // state before Return stores Work.
    for (const bool confirm : {false, true}) {
        host.sidebarState().renamingFolder = *host.store().folderByID(a.id);
        host.sidebarState().renameText = "Alpha";
        render();
        SidebarFolderNameField *field = row(a.id)->nameField();
        ASSERT_NE(field, nullptr);
        // The field opens with its text selected, so the first key replaces Alpha; otherwise the
        // two names would run together.
        QTest::keyClicks(field, "Work");
        EXPECT_EQ(host.sidebarState().renameText, "Work");
        QTest::keyClick(field, confirm ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_FALSE(host.sidebarState().renamingFolder);
        render();
        EXPECT_EQ(row(a.id)->nameField(), nullptr);
        EXPECT_EQ(host.store().folderByID(a.id)->name, confirm ? "Work" : "Alpha");
    }
}

TEST_F(SidebarFolderWidgetsTest, AClickElsewhereCommitsAndStillSelectsButOneInTheFieldDoesNot)
{
    const NoteFolder a = host.addFolder("Alpha");
    const NoteFolder b = host.addFolder("Beta");
    render();
    host.sidebarState().renamingFolder = *host.store().folderByID(a.id);
    host.sidebarState().renameText = "Alpha";
    render();
    SidebarFolderNameField *field = row(a.id)->nameField();
    ASSERT_NE(field, nullptr);
    field->setText("Typed");

    // A click inside the field must leave the rename running. The due work is run before the
    // check, as a commit put off to the scheduler would otherwise go unnoticed.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
    host.manualScheduler().runDue();
    EXPECT_TRUE(host.sidebarState().renamingFolder);

    SidebarFolderRow *rowB = row(b.id);
    QTest::mouseClick(rowB, Qt::RightButton, {}, QPoint(100, rowB->height() / 2));
    host.manualScheduler().runDue();
    EXPECT_FALSE(host.sidebarState().renamingFolder);
    EXPECT_EQ(host.store().folderByID(a.id)->name, "Typed");

    // The same again, before the row was rendered without its field, with a left click: it
    // also shows the clicked folder.
    host.sidebarState().renamingFolder = *host.store().folderByID(a.id);
    host.sidebarState().renameText = "Typed";
    render();
    row(a.id)->nameField()->setText("Again");
    QTest::mouseClick(rowB, Qt::LeftButton, {}, QPoint(100, rowB->height() / 2));
    // Checked before the scheduler runs: the click shows Beta at once, and the typed name has to
    // be in the store after runDue().
    EXPECT_EQ(host.shownSection, LibrarySection::folder(b.id));
    host.manualScheduler().runDue();
    EXPECT_EQ(host.store().folderByID(a.id)->name, "Again");
}

TEST_F(SidebarFolderWidgetsTest, LosingTheFocusCommits)
{
    const NoteFolder a = host.addFolder("Alpha");
    render();
    host.sidebarState().renamingFolder = *host.store().folderByID(a.id);
    host.sidebarState().renameText = "Alpha";
    render();
    row(a.id)->nameField()->setText("Focus");
    // Another widget in the same window takes the focus away. It is shown first because a hidden
    // widget cannot hold the focus, and its parent deletes it.
    auto *other = new QLineEdit(&host.sidebarWidget());
    other->show();
    other->setFocus(Qt::TabFocusReason);
    processEventsUntil([&] { return !host.sidebarState().renamingFolder; });
    EXPECT_EQ(host.store().folderByID(a.id)->name, "Focus");
}

TEST_F(SidebarFolderWidgetsTest, DeleteInTheNameFieldEditsTheNameAndDeletesNoFolder)
{
    SidebarFolderAlerts alerts(host);
    alerts.installDeleteShortcut(*section);
    const NoteFolder empty = host.addFolder("Empty");
    // Showing the empty folder gives the delete shortcut something to act on, so the folder's
    // survival below means the field kept the keys.
    host.shownSection = LibrarySection::folder(empty.id);
    render();

    host.sidebarState().renamingFolder = empty;
    host.sidebarState().renameText = "Empty";
    render();
    SidebarFolderNameField *field = row(empty.id)->nameField();
    ASSERT_TRUE(field->hasFocus());
    // Delete at the start takes the E and Backspace at the end the y: Empty, mpty, mpt.
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "mpt");
    EXPECT_TRUE(host.store().folderByID(empty.id));

    // Once the field is gone, the same key deletes the empty shown folder.
    QTest::keyClick(field, Qt::Key_Escape);
    render();
    section->setFocus();
    QTest::keyClick(section, Qt::Key_Delete);
    EXPECT_FALSE(host.store().folderByID(empty.id));
}

TEST_F(SidebarFolderWidgetsTest, NewFolderButtonOpensTheNewFoldersField)
{
    // Untitled is taken beforehand, so the new folder has to move on to Untitled 1.
    host.addFolder("Untitled");
    render();
    auto *button = section->header()->findChild<QAbstractButton *>("library-new-folder");
    ASSERT_NE(button, nullptr);
    button->click();
    // The first render gives the new folder a row, the scheduler then runs what is due, and the
    // second render shows the field. folders.last() reads the store's order, where the new folder
    // comes last, not the sorted one.
    render();
    host.manualScheduler().runDue();
    render();
    const NoteFolder created = host.store().preferences().folders.last();
    EXPECT_EQ(created.name, "Untitled 1");
    EXPECT_EQ(host.shownSection, LibrarySection::folder(created.id));
    ASSERT_NE(row(created.id)->nameField(), nullptr);
    EXPECT_EQ(row(created.id)->nameField()->selectedText(), "Untitled 1");
}

TEST_F(SidebarFolderWidgetsTest, HeaderRuleRunsFromOnePointInToTheSidebarsEnd)
{
    // As in the sidebar: no frame round the list.
    host.listScrollArea().setFrameShape(QFrame::NoFrame);
    render();
    QWidget *header = section->header();
    // The pixel positions below count from the sidebar's left edge; a frame round the list would
    // shift the header and make it narrower than 280.
    ASSERT_EQ(header->mapTo(&host.sidebarWidget(), QPoint(0, 0)).x(), 0);
    ASSERT_EQ(header->width(), 280);
    const QImage image = header->grab().toImage();
    // The rule is one pixel high: at x = 1, row 6 differs from the background while rows 5 and 7
    // match it. Pixel 0 can serve as the background sample because the rule starts one pixel in.
    const int ruleY = 6;
    const QColor background = image.pixelColor(0, ruleY);
    EXPECT_NE(image.pixelColor(1, ruleY), background);
    EXPECT_NE(image.pixelColor(279, ruleY), background);
    EXPECT_EQ(image.pixelColor(1, ruleY - 1), background);
    EXPECT_EQ(image.pixelColor(1, ruleY + 1), background);
}

TEST_F(SidebarFolderWidgetsTest, DroppedNotesTextFilesTheLiveNotes)
{
    const NoteFolder work = host.addFolder("Work");
    const QUuid a = host.addNote("a");
    render();
    SidebarFolderRow *target = row(work.id);
    QMimeData mime;
    // One id belongs to a note in the store and the other to none, so the folder's count must end
    // at 1, not 2.
    mime.setText(makeLibraryDragPayload({a, Identifier::make()}));
    const QPoint at(50, target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(host.sidebarState().dropTarget, LibrarySection::folder(work.id));
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(host.store().noteCountInFolder(work.id), 1);
    EXPECT_FALSE(host.sidebarState().dropTarget);
}

TEST_F(SidebarFolderWidgetsTest, DropTargetSpringsTheIconAndFadesTheLookUnlessMotionIsReduced)
{
    const NoteFolder work = host.addFolder("Work");
    const QUuid note = host.addNote("n");
    render();
    SidebarFolderRow *target = row(work.id);
    const auto targeted = [&](bool on) {
        SidebarFolderDrops::folderRowTargetChanged(host, on, work.id);
        render();
    };

    targeted(true);
    EXPECT_EQ(target->iconScale(), 1);
    EXPECT_EQ(target->dropLook(), 0);
    // 0.07 s is half of the 0.14 s fade, so the look lies between 0 and 1; another 0.1 s makes
    // 0.17 s and completes it. The icon's spring gets 2 s more to settle at 1.18.
    host.manualScheduler().advanceSeconds(0.07);
    EXPECT_GT(target->iconScale(), 1);
    EXPECT_GT(target->dropLook(), 0);
    EXPECT_LT(target->dropLook(), 1);
    host.manualScheduler().advanceSeconds(0.1);
    EXPECT_EQ(target->dropLook(), 1); // in over 0.14 s
    host.manualScheduler().advanceSeconds(2);
    EXPECT_DOUBLE_EQ(target->iconScale(), 1.18);

    targeted(false);
    // The 0.17 s that completed the fade in falls short of the 0.28 s fade out, so the look is
    // still above 0.
    host.manualScheduler().advanceSeconds(0.17);
    EXPECT_GT(target->dropLook(), 0); // out over 0.28 s
    host.manualScheduler().advanceSeconds(2);
    EXPECT_EQ(target->dropLook(), 0);
    EXPECT_DOUBLE_EQ(target->iconScale(), 1);

    // A taken drop ends the look at once; the icon still springs back.
    QMimeData mime;
    mime.setText(Identifier::text(note));
    const QPoint at(50, target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    render();
    // Brings the look up to 1 first. The clock then stands still until after the drop, so the 0
    // read there is a jump, not a fade.
    host.manualScheduler().advanceSeconds(2);
    EXPECT_EQ(target->dropLook(), 1);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    ASSERT_TRUE(drop.isAccepted());
    render();
    EXPECT_EQ(target->dropLook(), 0);
    host.manualScheduler().advanceSeconds(0.05);
    EXPECT_GT(target->iconScale(), 1);
    host.manualScheduler().advanceSeconds(2);

    // With motion reduced, both values must reach their ends in the render itself, without a clock
    // step.
    host.motionReduced = true;
    targeted(true);
    EXPECT_EQ(target->iconScale(), 1.18);
    EXPECT_EQ(target->dropLook(), 1);
    targeted(false);
    EXPECT_EQ(target->iconScale(), 1);
    EXPECT_EQ(target->dropLook(), 0);
}

TEST_F(SidebarFolderWidgetsTest, DeleteQuestionDeletesOnlyWhenConfirmed)
{
    SidebarFolderAlerts alerts(host);
    const NoteFolder work = host.addFolder("Work");
    const QUuid note = host.addNote("kept");
    host.store().addNotesToFolder({note}, work.id);
    host.shownSection = LibrarySection::folder(work.id);

    // The request lives in the host: sync() opens a box for it and either answer clears it, so the
    // second question needs a new request.
    host.folderToDelete = work;
    alerts.sync();
    QMessageBox *box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Delete folder?");
    EXPECT_EQ(box->informativeText(),
              "Notes inside won\u2019t be deleted and can be found in your Library.");
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    alerts.sync(); // the same request asks once
    EXPECT_EQ(openBox(), box);
    clickButton(*box, "Cancel");
    EXPECT_FALSE(host.folderToDelete);
    EXPECT_TRUE(host.store().folderByID(work.id));

    host.folderToDelete = work;
    alerts.sync();
    box = openBox();
    ASSERT_NE(box, nullptr);
    clickButton(*box, "Delete Folder");
    EXPECT_FALSE(host.folderToDelete);
    EXPECT_FALSE(host.store().folderByID(work.id));
    EXPECT_TRUE(host.store().noteByID(note));
    EXPECT_EQ(host.shownSection, LibrarySection(LibrarySection::Kind::all));
}

TEST_F(SidebarFolderWidgetsTest, CombineQuestionMergesWhenConfirmed)
{
    SidebarFolderAlerts alerts(host);
    const NoteFolder a = host.addFolder("A");
    const NoteFolder b = host.addFolder("B");
    host.store().addNotesToFolder({host.addNote("n")}, a.id);

    // Cancel comes first because a merge removes A. B is the folder that is kept: it still has 0
    // notes after Cancel and 1 after Combine.
    for (const bool confirm : {false, true}) {
        host.sidebarState().pendingFolderMerge = FolderMergeRequest{a, b};
        alerts.sync();
        QMessageBox *box = openBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Combine folders?");
        EXPECT_EQ(box->informativeText(), "All notes will be kept in \u201CB\u201D. The folder "
                                          "\u201C"
                                          "A\u201D will be removed.");
        clickButton(*box, confirm ? "Combine" : "Cancel");
        EXPECT_FALSE(host.sidebarState().pendingFolderMerge);
        EXPECT_EQ(host.store().folderByID(a.id).has_value(), !confirm);
        EXPECT_EQ(host.store().noteCountInFolder(b.id), confirm ? 1 : 0);
    }
}

} // namespace
