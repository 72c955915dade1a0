/*
 * Tests the rows that glue a note to the desktop, float it, show it on all desktops and open its
 * info. A click on the glue row shows at once but is kept as host.pendingGlueChoice until
 * closePopover() writes it, so the tests compare the rows, the pending choice, the record and the
 * write count at different moments. Refreshing feeds a new host snapshot to the section, and some
 * tests leave it out on purpose to see what a click alone changes.
 */
#include "FakePopoverHost.h"
#include "platform/time/ManualScheduler.h"
#include "popover/actions/PopoverRowButton.h"
#include "popover/actions/WindowBehaviourSection.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {

NoteRecord noteWith(bool glued, bool floating)
{
    NoteRecord record;
    record.id = QUuid::createUuid();
    record.text = QStringLiteral("Groceries");
    record.isGluedToDesktop = glued;
    record.isFloating = floating;
    return record;
}

class WindowBehaviourSectionTest : public ::testing::Test
{
protected:
    // The default record is neither glued nor floating, so a test that needs another start changes
    // host.record and refreshes.
    explicit WindowBehaviourSectionTest(NoteRecord record = noteWith(false, false))
        : host(std::move(record)), section(host, scheduler)
    {
        refresh();
    }
    void refresh() { section.refresh(host.snapshot()); }

    ManualScheduler scheduler;
    FakePopoverHost host;
    WindowBehaviourSection section;
};

} // namespace

// Glue wins over float: with both flags set in the record, the float row must still read "Off".
TEST(WindowBehaviourSectionShows, AGluedNoteAsGluedAndNotFloatingWhateverItsRecordSays)
{
    ManualScheduler scheduler;
    FakePopoverHost host(noteWith(true, true));
    WindowBehaviourSection section(host, scheduler);
    section.refresh(host.snapshot());
    EXPECT_TRUE(section.glueRow()->isOn());
    EXPECT_EQ(section.glueRow()->accessibleButtonValue(), QStringLiteral("On"));
    EXPECT_FALSE(section.floatRow()->isOn());
    EXPECT_EQ(section.floatRow()->accessibleButtonValue(), QStringLiteral("Off"));
}

TEST(WindowBehaviourSectionShows, AllOffOnceTheNoteIsGone)
{
    ManualScheduler scheduler;
    FakePopoverHost host(noteWith(true, true));
    WindowBehaviourSection section(host, scheduler);
    PopoverSnapshot gone = host.snapshot();
    // A snapshot can outlive its note. The rows then have no record to read and must fall back to
    // off.
    gone.note.reset();
    section.refresh(gone);
    for (PopoverRowButton *row : {section.glueRow(), section.floatRow(), section.allDesktopsRow()})
        EXPECT_FALSE(row->isOn()) << row->text().toStdString();
}

TEST_F(WindowBehaviourSectionTest, GlueShowsAtOnceButWaitsForTheClose)
{
    // Starting from a floating note shows that gluing also ends the floating, first in the rows
    // and then in the record.
    host.record.isFloating = true;
    refresh();
    section.glueRow()->click();
    EXPECT_TRUE(section.glueRow()->isOn());
    EXPECT_FALSE(section.floatRow()->isOn());
    EXPECT_EQ(host.writes, 0);
    EXPECT_FALSE(host.record.isGluedToDesktop);

    host.closePopover();
    // One write carries both changes, the glue set and the float cleared.
    EXPECT_EQ(host.writes, 1);
    EXPECT_TRUE(host.record.isGluedToDesktop);
    EXPECT_FALSE(host.record.isFloating);
    EXPECT_EQ(host.pendingGlueChoice, std::nullopt);
}

TEST_F(WindowBehaviourSectionTest, GlueTwiceThenCloseWritesNothing)
{
    // Both clicks within one turn, before any refresh.
    section.glueRow()->click();
    section.glueRow()->click();
    EXPECT_FALSE(section.glueRow()->isOn());
    // The second click leaves a pending false, not an empty choice. It equals the record's value,
    // so closing writes nothing but still clears it.
    EXPECT_EQ(host.pendingGlueChoice, std::optional(false));
    host.closePopover();
    EXPECT_EQ(host.writes, 0);
    EXPECT_FALSE(host.record.isGluedToDesktop);
    EXPECT_EQ(host.pendingGlueChoice, std::nullopt);
}

TEST_F(WindowBehaviourSectionTest, FloatAfterAPendingGlueDropsTheGlue)
{
    section.glueRow()->click();
    // This refresh happens while the glue is still pending and the record unchanged, so the float
    // click has to cancel a choice that exists outside the record.
    refresh();
    section.floatRow()->click();
    refresh();
    EXPECT_TRUE(section.floatRow()->isOn());
    EXPECT_FALSE(section.glueRow()->isOn());
    host.closePopover();
    EXPECT_TRUE(host.record.isFloating);
    EXPECT_FALSE(host.record.isGluedToDesktop);
}

TEST_F(WindowBehaviourSectionTest, AllDesktopsGoesToTheStackForAStackedNote)
{
    section.allDesktopsRow()->click();
    // From here the same row reads and switches the stack's flag. The digit in the logged call is
    // the requested state: 1 for the first click, then 0 because the stack was already on.
    host.stack = StackWindowFlags{.membersShowOnAllSpaces = true};
    refresh();
    EXPECT_TRUE(section.allDesktopsRow()->isOn());
    section.allDesktopsRow()->click();
    EXPECT_EQ(host.calls,
              QStringList({QStringLiteral("note all desktops 1"),
                           QStringLiteral("stack all desktops 0")}));
}

TEST_F(WindowBehaviourSectionTest, NoteInfoAsksForTheFaceAndIsOnOnlyWhileItShows)
{
    QSignalSpy asked(&section, &WindowBehaviourSection::noteInfoRequested);
    section.noteInfoRow()->click();
    EXPECT_EQ(asked.count(), 1);
    // The click just emits the signal. The row turns on when a snapshot reports the info panel
    // mode.
    EXPECT_FALSE(section.noteInfoRow()->isOn());
    PopoverSnapshot info = host.snapshot();
    info.panelMode = PopoverPanelMode::noteInfo;
    section.refresh(info);
    EXPECT_TRUE(section.noteInfoRow()->isOn());
}

TEST_F(WindowBehaviourSectionTest, ARefreshKeepsTheSameRows)
{
    PopoverRowButton *glue = section.glueRow();
    host.record.isGluedToDesktop = true;
    refresh();
    EXPECT_EQ(section.glueRow(), glue);
    // Rows are updated in place, so pointers to them stay valid over a refresh and no extra
    // buttons pile up beside the four.
    EXPECT_EQ(section.findChildren<PopoverRowButton *>().size(), 4);
    EXPECT_TRUE(glue->isOn());
}
