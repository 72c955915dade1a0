/*
 * Follows the routes that open a note from the overview, whether for its reminders, an object or a
 * code block. With an overview up, the route asks it to hide and opens the window after the hide
 * time; without one the window opens at once. The reminder panel comes after the window, and later
 * still if the note sits in a collapsed stack. The tests step the scheduler to just before and
 * just after a delay to pin down this order.
 */
#include "FullPictureCallbacksFixture.h"
#include "FullPictureSteps.h"
#include "TestFullPictureOverview.h"
#include "model/note/record/NoteRecord.h"
#include "windows/fullpicture/FullPictureHost.h"

using namespace Qt::StringLiterals;

namespace {

class FullPictureRoutesTest : public FullPictureCallbacksFixture
{};

} // namespace

TEST_F(FullPictureRoutesTest, ANoteThatIsGoneOpensNothingOnAnyRoute)
{
    startWith({});
    showFullPicture();
    // An id that was never stored stands in for a note that has been deleted.
    const QUuid gone = Identifier::make();

    desktop->room<FullPictureHost>().openNoteReminders(gone, std::nullopt);
    EXPECT_FALSE(
        desktop->room<FullPictureHost>().openNoteAndRevealObject(gone, Identifier::make()));
    EXPECT_FALSE(
        desktop->room<FullPictureHost>().openNoteAndEditCodeBlock(gone, Identifier::make()));
    desktop->room<FullPictureHost>().openNoteAndRevealObjectFromPopover(gone, Identifier::make());
    // Long enough for a delayed hide or opening to show up, had one been started.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(fullPictures.current->hideRequests, 0) << "the overview stays";
    EXPECT_FALSE(windowIsOpen(gone));
    EXPECT_TRUE(reminderPanels.shownFor.isEmpty());
}

TEST_F(FullPictureRoutesTest, WithTheOverviewUpTheNoteOpensOnlyOnceItHasHidden)
{
    const NoteRecord first = note(u"first"_s, {100, 100, 330, 480}, false);
    const NoteRecord second = note(u"second"_s, {500, 100, 330, 480}, false);
    startWith({first, second});

    showFullPicture();
    // Returns true straight away, before the window exists, so the result says the request was
    // taken up and not that the note is open. The object id belongs to nothing in the note, and
    // the note opens all the same.
    EXPECT_TRUE(
        desktop->room<FullPictureHost>().openNoteAndRevealObject(first.id, Identifier::make()));
    EXPECT_EQ(fullPictures.current->lastHideSeconds, 0.3);
    // 0.29 seconds falls just short of the 0.3 second hide and the next 0.02 takes it to 0.31, so
    // the window must appear between the two.
    scheduler.advanceSeconds(0.29);
    EXPECT_FALSE(windowIsOpen(first.id));
    scheduler.advanceSeconds(0.02);
    EXPECT_TRUE(windowIsOpen(first.id));

    showFullPicture();
    desktop->room<FullPictureHost>().openNoteReminders(second.id, std::nullopt);
    scheduler.advanceSeconds(0.29);
    EXPECT_FALSE(windowIsOpen(second.id));
    // No panel may come up while its note still has no window.
    EXPECT_TRUE(reminderPanels.shownFor.isEmpty());
    scheduler.advanceSeconds(0.02);
    EXPECT_TRUE(windowIsOpen(second.id));
    EXPECT_EQ(reminderPanels.shownFor, QList<QUuid>{second.id})
        << "a note in no stack gets its panel on the next turn";
}

TEST_F(FullPictureRoutesTest, AnOverviewThatCannotHideKeepsTheNoteClosed)
{
    const NoteRecord plain = note(u"plain"_s, {100, 100, 330, 480}, false);
    startWith({plain});
    showFullPicture();
    fullPictures.current->refusesToHide = true;

    // True even though the overview then refuses to hide: the note exists, but its opening depends
    // on the hide.
    EXPECT_TRUE(
        desktop->room<FullPictureHost>().openNoteAndEditCodeBlock(plain.id, Identifier::make()));
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(windowIsOpen(plain.id));
}

TEST_F(FullPictureRoutesTest, ANoteInACollapsedStackGetsItsPanelOnceTheStackHasSpreadOut)
{
    const NoteRecord stacked = note(u"stacked"_s, {100, 100, 330, 480}, false);
    startWith({stacked});
    // Makes the test's stack requests report this note as held in a collapsed stack.
    stackRequests.collapsedHolding = {stacked.id};

    desktop->room<FullPictureHost>().openNoteReminders(stacked.id, Identifier::make());
    // The route asks for the stack to be spread out, naming the note and not the stack.
    EXPECT_EQ(stackRequests.expanded, QList<QUuid>{stacked.id});
    EXPECT_TRUE(windowIsOpen(stacked.id)) << "without an overview the note opens at once";
    // The panel waits for the stack although the window is already open. 0.39 and then 0.41
    // seconds lie on either side of the wait.
    scheduler.advanceSeconds(0.39);
    EXPECT_TRUE(reminderPanels.shownFor.isEmpty());
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(reminderPanels.shownFor, QList<QUuid>{stacked.id});
}

TEST_F(FullPictureRoutesTest, TheCardsReminderActionOpensTheReminderPanel)
{
    const NoteRecord plain = note(u"plain"_s, {100, 100, 330, 480}, false);
    startWith({plain});
    showFullPicture();

    fullPictures.current->callbacks.onCardAction(plain.id, GridCardAction::OpenReminderManager);
    // Just past the 0.3 second hide, which is enough for both the window and its panel, as this
    // note is in no stack.
    scheduler.advanceSeconds(0.31);
    EXPECT_TRUE(windowIsOpen(plain.id));
    EXPECT_EQ(reminderPanels.shownFor, QList<QUuid>{plain.id});
}
