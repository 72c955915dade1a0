/*
 * Takes notes through the ways they leave the screen: Ctrl+W, deletion, minimising, hiding and the
 * end of the manager itself. Two clocks are at work: scheduled tasks run when a test advances or
 * runs the scheduler, while window activation goes through Qt's event loop and has to be waited
 * for. A closed window leaves the manager's lookup at once but its widget is deleted later, so the
 * tests hold a QPointer where that difference matters. Blank notes are the special case, being
 * deleted on close where others are kept.
 */
#include "WindowsFixture.h"
#include "model/note/NoteReminder.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/manager/NoteClosing.h"
#include "windows/notes/NewNotes.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/visibility/HiddenNotes.h"
#include "windows/window/NoteChromeState.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowTextView.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtGui/QInputMethodEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

namespace {

class NoteClosingTest : public WindowsFixture
{
protected:
    // The New Note command, its window made key and given the text.
    QUuid closingNewNote(TestDesktop &windows, const QString &text)
    {
        scheduler.advanceSeconds(1);
        windows.room<NewNotes>().performNewNoteCommand(true, false);
        // The command hands back no id, so the new note is found as the last used one.
        const QUuid id = windows.lastUsedNoteID().value();
        // A new note is presented after a delay, so the clock is moved past it before its text
        // view is used.
        scheduler.advanceSeconds(NewNotes::presentationDelaySeconds);
        // For an empty text the editor is left alone, so the note stays just as the command made
        // it.
        if (!text.isEmpty())
            qobject_cast<QTextEdit *>(noteWindowTextView(windows.window(id)))->setPlainText(text);
        return id;
    }

    // activateWindow() is a request to the window system, so the result has to be waited for. Key
    // presses and the handing on of the key depend on it.
    bool closingMakeKey(NoteWindow *noteWindow)
    {
        asWidget(noteWindow)->activateWindow();
        return processEventsUntil([&] { return asWidget(noteWindow)->isActiveWindow(); });
    }
};

} // namespace

TEST_F(NoteClosingTest, CtrlWDeletesABlankNewNoteAndClosesOneWithText)
{
    struct Case
    {
        QString text;
        bool kept;
    };
    TestDesktop &windows = startDesktop();
    for (const Case &c : {Case{QString(), false}, Case{QStringLiteral("x"), true}}) {
        const QUuid id = closingNewNote(windows, c.text);
        NoteWindow *noteWindow = windows.window(id);
        ASSERT_TRUE(closingMakeKey(noteWindow));
        QTest::keyClick(noteWindowTextView(noteWindow), Qt::Key_W, Qt::ControlModifier);
        // Ctrl+W leaves work on the scheduler, which has to run before the window can be expected
        // to be gone.
        scheduler.runDue();
        EXPECT_EQ(windows.window(id), nullptr);
        // The file is written by a debounced save, so reading the disk before it has run would
        // show an older state.
        runDebouncedSave();
        const QList<NoteRecord> saved = notesOnDisk();
        const auto onDisk = std::ranges::find(saved, id, &NoteRecord::id);
        // An assertion, because the iterator is dereferenced below for the kept note. The blank
        // note must be missing from the disk, not merely marked as closed.
        ASSERT_EQ(onDisk != saved.end(), c.kept) << c.text.toStdString();
        if (c.kept) {
            EXPECT_FALSE(onDisk->isOpen);
            EXPECT_EQ(onDisk->text, c.text);
        }
    }
}

TEST_F(NoteClosingTest, TextBeingComposedKeepsABlankNoteWhateverAsksItToGo)
{
    TestDesktop &windows = startDesktop();
    const QUuid id = closingNewNote(windows, QString());
    NoteWindow *noteWindow = windows.window(id);
    ASSERT_TRUE(closingMakeKey(noteWindow));
    QWidget *text = noteWindowTextView(noteWindow);
    // The letters are preedit text: the input method shows them, but they are not in the document
    // yet. Judged by its text alone the note is blank, and closing it would lose what is being
    // typed.
    QInputMethodEvent composing(QStringLiteral("ni"), {});
    QApplication::sendEvent(text, &composing);

    QTest::keyClick(text, Qt::Key_W, Qt::ControlModifier);
    scheduler.runDue();
    EXPECT_EQ(windows.window(id), noteWindow) << "Ctrl+W";
    // Deletion is refused too and says so by returning false. The three routes are tried in turn
    // on the same composition.
    EXPECT_FALSE(windows.room<NoteDeletion>().deleteNote(id));
    windows.room<NoteDeletion>().deleteNoteIfStillBlank(id);
    EXPECT_EQ(windows.window(id), noteWindow) << "the blank-note cleanup";
    ASSERT_TRUE(store->noteByID(id));

    // An event with an empty preedit and a commit string ends the composition and puts the
    // character into the document. The next Ctrl+W therefore closes a note that has text, and its
    // record stays.
    QInputMethodEvent committing;
    committing.setCommitString(QStringLiteral(u"你"));
    QApplication::sendEvent(text, &committing);
    QTest::keyClick(text, Qt::Key_W, Qt::ControlModifier);
    scheduler.runDue();
    EXPECT_EQ(windows.window(id), nullptr);
    EXPECT_EQ(stored(id).text, u"你");
}

TEST_F(NoteClosingTest, BlanknessForCloseLooksAtTitleTextMarkersAndContent)
{
    TestDesktop &windows = startDesktop();
    // List markers, no-break spaces and blank lines count as no text. The next four records are
    // copies that each change a single field, so a differing result comes from that field.
    NoteRecord markersOnly = note(QStringLiteral(u"\u2022\u00A0\n  \n\u25EF\u00A0 "), Rect(100, 200, 300, 400));
    NoteRecord placeholder = markersOnly;
    placeholder.title = QStringLiteral("Untitled 3");
    NoteRecord titled = markersOnly;
    titled.title = QStringLiteral("Plan");
    NoteRecord reminded = markersOnly;
    reminded.reminders.append(NoteReminder{});
    NoteRecord locked = markersOnly;
    locked.isLocked = true;
    NoteRecord written = note(QStringLiteral(u"\u2022\u00A0milk"), Rect(100, 200, 300, 400));
    // The title "Untitled 3" still counts as blank while "Plan" does not. A reminder or a lock is
    // enough to keep a note, and so is one word after a marker.
    const QList<std::pair<NoteRecord, bool>> cases{
        {markersOnly, true}, {placeholder, true}, {titled, false}, {reminded, false}, {locked, false}, {written, false}};
    for (const auto &[record, blank] : cases)
        EXPECT_EQ(windows.room<NoteClosing>().isBlankForClose(record), blank)
            << record.text.toStdString();
}

TEST_F(NoteClosingTest, AGluedNoteGoesBackToItsPlaceInsteadOfClosing)
{
    NoteRecord glued = note(QStringLiteral("glued"), {200, 200, 300, 400});
    glued.isGluedToDesktop = true;
    seedNotes({glued});
    TestDesktop &windows = startDesktop();
    NoteWindow *noteWindow = windows.window(glued.id);
    // Moved away from its stored place first, so that its return can be seen.
    setNoteWindowFrame(*noteWindow, {600, 300, 300, 400});
    windows.room<NoteClosing>().closeNoteFromShortcut(glued.id);
    ASSERT_EQ(windows.window(glued.id), noteWindow);
    EXPECT_EQ(noteWindowFrame(*noteWindow), glued.frame);
    EXPECT_TRUE(stored(glued.id).isOpen);
    // Nothing was closed, so no handing on of the key may be left pending for this note.
    EXPECT_FALSE(windows.room<NoteClosing>().keyHandoffOnCloseNoteIDs.contains(glued.id));
}

TEST_F(NoteClosingTest, ClosingTheKeyNoteHandsTheKeyToTheNextNoteAndForgetsItsState)
{
    const NoteRecord back = note(QStringLiteral("back"), {100, 200, 300, 400});
    const NoteRecord front = note(QStringLiteral("front"), {500, 200, 300, 400});
    seedNotes({back, front});
    TestDesktop &windows = startDesktop();
    ASSERT_TRUE(closingMakeKey(windows.window(front.id)));
    const QPointer<NoteChromeState> chrome = windows.room<NoteChromeStates>().chromeState(front.id);
    // The manager no longer hands out a window once it is closed, so these pointers are taken
    // beforehand. The raw one may be used until the deferred deletions are sent further down, and
    // not after.
    NoteWindow *closing = windows.window(front.id);
    const QPointer<QWidget> closed = asWidget(closing);

    windows.room<NoteClosing>().closeNoteFromShortcut(front.id);
    EXPECT_TRUE(
        processEventsUntil([&] { return windows.windowWidget(back.id)->isActiveWindow(); }));
    // The mark lasts no longer than the close it belongs to; left behind, it would still be there
    // for a later close of the same note.
    EXPECT_FALSE(windows.room<NoteClosing>().keyHandoffOnCloseNoteIDs.contains(front.id));
    // Activated on its way out, the closed window takes no focus.
    ASSERT_FALSE(closed.isNull());
    closed->activateWindow();
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), noteWindowTextView(closing));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    // The per-note chrome state must go with the window, or it would outlive the note's time on
    // screen.
    EXPECT_TRUE(chrome.isNull());
}

TEST_F(NoteClosingTest, AClosedWindowNotYetDeletedGoesWithItsManager)
{
    const NoteRecord open = note(QStringLiteral("open"), {100, 200, 300, 400});
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    const QPointer<QWidget> closed = windows.windowWidget(open.id);
    ASSERT_FALSE(closed.isNull());
    windows.closeNote(open.id, false, false);
    ASSERT_EQ(windows.window(open.id), nullptr);
    ASSERT_FALSE(closed.isNull()) << "deleted later";

    // The manager is destroyed before any deferred deletion is delivered, so it has to take the
    // waiting widget with it.
    desktop.reset();
    // Its views and the work they scheduled point at the manager.
    EXPECT_TRUE(closed.isNull());
    // Work scheduled by the closed window may still be queued. Running it now must not reach into
    // the destroyed manager; getting through this line is the check.
    scheduler.runDue();
}

TEST_F(NoteClosingTest, MinimisingOrdersTheWindowOutUntilTheNoteIsOpenedAgain)
{
    const NoteRecord kept = note(QStringLiteral("Keep me"), {100, 200, 300, 400});
    seedNotes({kept});
    TestDesktop &windows = startDesktop();
    // Unlike a close, minimising keeps the window and leaves the record open. The note is listed
    // as minimised, which is also what gets captured for the next launch.
    windows.room<NoteClosing>().minimizeNote(kept.id);
    EXPECT_FALSE(windows.windowWidget(kept.id)->isVisible());
    EXPECT_TRUE(windows.minimizedNotes().contains(kept.id));
    EXPECT_EQ(windows.room<LaunchVisibility>().captureLaunchVisibility().minimizedNoteIDs,
              QSet<QUuid>{kept.id});
    EXPECT_TRUE(stored(kept.id).isOpen);

    windows.openNoteWindow(kept.id, true, false, false);
    EXPECT_TRUE(windows.windowWidget(kept.id)->isVisible());
    EXPECT_TRUE(windows.minimizedNotes().isEmpty());
    EXPECT_TRUE(windows.room<LaunchVisibility>().captureLaunchVisibility().isEmpty());
}

TEST_F(NoteClosingTest, ShowHiddenBringsBackTheHiddenNotesWithTheLastViewedKey)
{
    const NoteRecord older = note(QStringLiteral("older"), {100, 200, 300, 400});
    const NoteRecord newer = note(QStringLiteral("newer"), {500, 200, 300, 400});
    const NoteRecord closedLater = note(QStringLiteral("closed later"), {900, 200, 300, 400});
    seedNotes({older, newer, closedLater});
    TestDesktop &windows = startDesktop();
    ASSERT_TRUE(closingMakeKey(windows.window(older.id)));
    // The pause makes the viewing of newer later than that of older, which had the key. That time
    // decides who gets the key at the end.
    scheduler.advanceSeconds(5);
    store->recordLastViewed(newer.id);

    windows.room<HiddenNotes>().hideAllNotes();
    for (const QUuid &id : {older.id, newer.id, closedLater.id})
        EXPECT_FALSE(windows.windowWidget(id)->isVisible());
    EXPECT_FALSE(windows.room<HiddenNotes>().isAnyNoteShowing());
    EXPECT_EQ(windows.userHiddenNotes(), (QSet<QUuid>{older.id, newer.id, closedLater.id}));
    // Closed while hidden: the note must leave the hidden set, or showing the hidden notes would
    // bring its window back.
    windows.closeNote(closedLater.id, false, false);

    windows.room<HiddenNotes>().showHiddenNotes();
    EXPECT_TRUE(windows.windowWidget(older.id)->isVisible());
    EXPECT_TRUE(windows.windowWidget(newer.id)->isVisible());
    EXPECT_EQ(windows.window(closedLater.id), nullptr);
    EXPECT_TRUE(windows.userHiddenNotes().isEmpty());
    EXPECT_TRUE(
        processEventsUntil([&] { return windows.windowWidget(newer.id)->isActiveWindow(); }));
}
