/*
 * Sends key and mouse events to a note's native window, not to a child widget, and checks what
 * follows: the note becomes the last viewed one, opens its panel or puts the caret in its text.
 * Each test first goes through openedWindow, which seeds the notes, starts the desktop and waits
 * until the chosen window is exposed. The last viewed note is read right after the event, while
 * panel and focus changes are polled.
 */
#include "TestSupport.h"
#include "WindowsFixture.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QWindow>
#include <QtTest/QTest>

namespace {

class NoteWindowPreDispatchTest : public WindowsFixture
{
protected:
    NoteWindow &openedWindow(const QList<NoteRecord> &notes, int index)
    {
        seedNotes(notes);
        TestDesktop &windows = startDesktop();
        NoteWindow *window = windows.window(notes.at(index).id);
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
};

} // namespace

TEST_F(NoteWindowPreDispatchTest, AKeyOrAPressInANoteMakesItTheLastViewedNote)
{
    const QList<NoteRecord> notes = {note("first", {100, 100, 330, 480}),
                                     note("second", {500, 100, 330, 480})};
    NoteWindow &second = openedWindow(notes, 1);
    desktop->recordLastViewed(notes.at(0).id);

    QTest::keyClick(second.windowHandle(), Qt::Key_Shift);
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, notes.at(1).id);

    // The key press has already made the second note the last viewed one, so the record is reset
    // or the click would prove nothing.
    desktop->recordLastViewed(notes.at(0).id);
    QTest::mouseClick(second.windowHandle(), Qt::LeftButton, {}, QPoint(150, 300));
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, notes.at(1).id);
}

// The title band has the title menu; the note's rim below it opens the panel.
TEST_F(NoteWindowPreDispatchTest, ASecondaryClickOnTheRimBelowTheTitleBandOpensTheNotesPanel)
{
    const QList<NoteRecord> notes = {note("panel", {100, 100, 330, 480})};
    NoteWindow &window = openedWindow(notes, 0);
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(button));
        QTest::mousePress(window.windowHandle(), button, {}, QPoint(4, 200));
        QTest::mouseRelease(window.windowHandle(), button, {}, QPoint(4, 200));
        ASSERT_TRUE(processEventsUntil([&] {
            const QPointer<ContextMenuPanel> panel = desktop->contextPopovers().value(notes[0].id);
            return panel && panel->isVisible();
        }));
        // A panel left open by the right button would satisfy the middle button's wait, so each
        // round ends with it gone, whether deleted or only hidden.
        desktop->contextPopovers().value(notes[0].id)->close();
        ASSERT_TRUE(processEventsUntil([&] {
            const QPointer<ContextMenuPanel> panel = desktop->contextPopovers().value(notes[0].id);
            return !panel || !panel->isVisible();
        }));
    }
}

TEST_F(NoteWindowPreDispatchTest, ReturnInABlurredNotePutsTheCaretInItsText)
{
    const QList<NoteRecord> notes = {note("caret", {100, 100, 330, 480})};
    NoteWindow &window = openedWindow(notes, 0);
    // Takes focus off the text first; otherwise the last check could pass without Return.
    window.setFocus();
    QWidget *text = window.textView();
    ASSERT_NE(text, nullptr);
    ASSERT_FALSE(text->hasFocus());

    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(processEventsUntil([&] { return window.focusWidget() == text; }));
}
