/*
 * Follows a reminder from the call that surfaces it to the visible result on the note's window.
 * Each test arranges a window, calls surfaceReminder, and reads the window's alpha and its count
 * of visible highlight layers before and after moving the manual clock. The first covers a note
 * that has no window yet, the second an open one in three arrangements run one after the other on
 * the same two windows.
 */
#include "RecordingConflictNotices.h"
#include "model/note/NoteReminder.h"
#include "model/values/Identifier.h"
#include "visibility/VisibilityFixture.h"
#include "windows/surfacing/ReminderHighlightLayer.h"
#include "windows/surfacing/ReminderSurfacing.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// How a loose note's window comes forward for a reminder under the manual clock: a window the
// user could not fully see fades in from clear over 0.3 s and is highlighted once whole; one
// fully in sight is highlighted at once.
class ReminderSurfacingTest : public VisibilityFixture
{
protected:
    // With no anchor set, the reminder points at no words in the note.
    static NoteReminder fullNoteReminder()
    {
        NoteReminder reminder;
        reminder.id = Identifier::make();
        return reminder;
    }

    // A note without a window counts as zero, so this may be asked before the note opens. Layers
    // that exist but are hidden don't count.
    qsizetype layersOn(const QUuid &noteID) const
    {
        QWidget *noteWindow = desktop->windowWidget(noteID);
        if (!noteWindow)
            return 0;
        const QList<ReminderHighlightLayer *> layers =
            noteWindow->findChildren<ReminderHighlightLayer *>();
        return std::ranges::count_if(layers, &QWidget::isVisible);
    }
};

TEST_F(ReminderSurfacingTest, AClosedNoteOpensMarkedOpenFadesInFromClearAndIsHighlightedOnceWhole)
{
    const NoteRecord bank = note(u"Call the bank"_s, {100, 100, 300, 300}, false);
    RecordingConflictNotices notices;
    // The notice is recorded before surfacing, so the empty list further down shows that opening
    // the note for the reminder cleared it.
    notices.recorded = {bank.id};
    conflictCopyNotices = &notices;
    seedNotes({bank});
    startDesktop();
    ASSERT_FALSE(desktop->window(bank.id));

    desktop->room<ReminderSurfacing>().surfaceReminder(bank.id, fullNoteReminder());
    NoteWindow *opened = desktop->window(bank.id);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(isNoteWindowVisible(*opened));
    // The window is shown and stored as open right away; the alpha alone waits for the clock.
    EXPECT_EQ(noteWindowAlpha(*opened), 0);
    EXPECT_TRUE(stored(bank.id).isOpen);
    EXPECT_TRUE(notices.recorded.isEmpty());
    EXPECT_EQ(layersOn(bank.id), 0);

    scheduler.advanceSeconds(0.15);
    EXPECT_GT(noteWindowAlpha(*opened), 0.5) << "easing out: past half way at half time";
    EXPECT_LT(noteWindowAlpha(*opened), 1);
    EXPECT_EQ(layersOn(bank.id), 0);
    // 0.15 + 0.16 makes 0.31 s, just past the 0.3 s fade, so the alpha is exactly 1 and the
    // highlight may appear.
    scheduler.advanceSeconds(0.16);
    EXPECT_EQ(noteWindowAlpha(*opened), 1);
    EXPECT_EQ(layersOn(bank.id), 1);
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().size() == 1);
}

TEST_F(ReminderSurfacingTest, AWindowNotFullyInSightFadesInAndOneInSightIsHighlightedAtOnce)
{
    const NoteRecord shop = note(u"Shop"_s, {100, 100, 300, 300});
    // Larger than the other note on every side: it spans 90 to 420 both ways, against 100 to 400,
    // so in front it hides that note completely.
    const NoteRecord cover = note(u"Cover"_s, {90, 90, 330, 330});
    struct Case
    {
        const char *name;
        std::function<void(NoteWindow &surfaced, NoteWindow &other)> arrange;
        bool fullyVisible;
    };
    const QList<Case> cases{
        {"in sight",
         [this](NoteWindow &surfaced, NoteWindow &other) {
             stackFrontToBack({&surfaced, &other});
         },
         true},
        {"covered by another note",
         [this](NoteWindow &surfaced, NoteWindow &other) {
             stackFrontToBack({&other, &surfaced});
         },
         false},
        {"partly clear",
         [this](NoteWindow &surfaced, NoteWindow &other) {
             stackFrontToBack({&surfaced, &other});
             // In front and uncovered, but an alpha of 0.9 is enough to count as not fully in
             // sight.
             setNoteWindowAlpha(surfaced, 0.9);
         },
         false},
    };
    const QList<NoteWindow *> windows = openNotes({shop, cover});
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        test.arrange(*windows[0], *windows[1]);
        // Read after arranging, so the check below can tell an untouched alpha from one that was
        // reset to 0 for a fade.
        const double alpha = noteWindowAlpha(*windows[0]);
        desktop->room<ReminderSurfacing>().surfaceReminder(shop.id, fullNoteReminder());
        EXPECT_EQ(noteWindowAlpha(*windows[0]), test.fullyVisible ? alpha : 0);
        EXPECT_EQ(layersOn(shop.id), test.fullyVisible ? 1 : 0);
        scheduler.advanceSeconds(0.31);
        EXPECT_EQ(noteWindowAlpha(*windows[0]), 1);
        EXPECT_EQ(layersOn(shop.id), 1);
        // The cases share one window, so the highlight has to be gone before the next one counts
        // layers. A leftover would spoil its result, hence the assertion that stops the test.
        desktop->room<ReminderSurfacing>().endReminderSurfacing(shop.id);
        scheduler.advanceSeconds(3);
        ASSERT_EQ(layersOn(shop.id), 0);
    }
}
