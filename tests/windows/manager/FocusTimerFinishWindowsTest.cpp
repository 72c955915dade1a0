/*
 * Minimises a note with a running focus timer and moves the test clock to the moment it runs out,
 * when the window must reappear and leave the minimised list.
 */
#include "WindowsFixture.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "windows/manager/NoteClosing.h"
#include "windows/window/reach/NoteWindowPresence.h"

namespace {

class FocusTimerFinishWindowsTest : public WindowsFixture
{};

} // namespace

TEST_F(FocusTimerFinishWindowsTest, ATimerRunningOutBringsItsMinimisedNoteBack)
{
    NoteRecord record = note(QStringLiteral("timed"), {100, 200, 300, 400});
    FloatingFocusTimer timer;
    timer.id = QUuid::createUuid();
    timer.mode = FloatingFocusTimer::Mode::timer;
    // The run mark is the end time, 120 seconds ahead. At 119 seconds the note must still be
    // hidden; one second more brings it back.
    timer.runMark = scheduler.clock().now().addingSeconds(120);
    record.floatingFocusTimers = {timer};
    const QUuid noteID = record.id;
    seedNotes({record});
    startDesktop();
    NoteWindow *noteWindow = desktop->window(noteID);
    ASSERT_NE(noteWindow, nullptr);

    desktop->room<NoteClosing>().minimizeNote(noteID);
    scheduler.advanceSeconds(119);
    EXPECT_FALSE(isNoteWindowVisible(*noteWindow));
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(isNoteWindowVisible(*noteWindow));
    EXPECT_FALSE(desktop->minimizedNotes().contains(noteID));
}
