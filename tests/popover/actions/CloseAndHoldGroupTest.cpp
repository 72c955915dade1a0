/*
 * Sends mouse and hover events to the group's buttons and checks which calls reach the fake host
 * and what the buttons show afterwards. The group learns of a changed note only through refresh(),
 * so a test changes the host's record or lock first, refreshes, and then clicks. Answers the host
 * gives at the time of a call, such as archiveStarts, need no refresh. A plain click is too short
 * to complete a hold, while a click with Control fires the button at once. Hover easing follows
 * the manual scheduler and moves only when a test advances it.
 */
#include "FakePopoverHost.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "popover/actions/CloseAndHoldGroup.h"
#include "popover/actions/PopoverIconButton.h"
#include "popover/actions/PopoverRowButton.h"
#include "widgets/buttons/HoldToConfirmButton.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

NoteRecord noteWithText(const QString &text)
{
    NoteRecord record;
    record.id = QUuid::createUuid();
    record.text = text;
    return record;
}

class CloseAndHoldGroupTest : public ::testing::Test
{
protected:
    CloseAndHoldGroupTest() : host(noteWithText(QStringLiteral("Call the dentist")))
    {
        group.resize(392, 160);
        group.show();
        refresh();
    }
    void refresh() { group.refresh(host.snapshot()); }
    void click(HoldToConfirmButton *button, Qt::KeyboardModifiers modifiers = {})
    {
        // Press and release follow each other with no time in between, so a button that needs a
        // hold cannot complete it here.
        QTest::mousePress(button, Qt::LeftButton, modifiers, button->rect().center());
        QTest::mouseRelease(button, Qt::LeftButton, modifiers, button->rect().center());
    }

    ManualScheduler scheduler;
    FakePopoverHost host;
    // Has to stay below the host and the scheduler: members are built in this order and destroyed
    // in reverse, so both outlive the group made from them.
    CloseAndHoldGroup group{host, scheduler};
};

} // namespace

TEST_F(CloseAndHoldGroupTest, ABlankNoteIsDeletedOnOneClick)
{
    // Spaces and line feeds alone count as blank, so there is nothing to lose and no hold is asked
    // for.
    host.record.text = QStringLiteral("  \n ");
    refresh();
    click(group.deleteButton());
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("delete")});
    EXPECT_EQ(group.deleteButton()->text(), QStringLiteral("Deleted"));
}

TEST_F(CloseAndHoldGroupTest, ANoteWithTextNeedsTheHold)
{
    click(group.deleteButton());
    click(group.archiveButton());
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(group.archiveButton()->holdDuration(), 0.9);
    EXPECT_EQ(group.deleteButton()->holdDuration(), 1.5);
}

TEST_F(CloseAndHoldGroupTest, ALockedBlankNoteIsNotBlank)
{
    host.record.text.clear();
    host.record.isLocked = true;
    // Even unlocked and with its text empty, a note marked as locked still needs the hold.
    host.isUnlocked = true;
    refresh();
    click(group.deleteButton());
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(CloseAndHoldGroupTest, AnArchiveTheManagerRefusesPutsTheRowBack)
{
    // The host will log the call but return false. The button has fired by then and must go back
    // to its resting label, icon and progress.
    host.archiveStarts = false;
    click(group.archiveButton(), Qt::ControlModifier);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("archive")});
    EXPECT_FALSE(group.archiveButton()->didFire());
    EXPECT_NE(group.archiveButton()->text(), QStringLiteral("Archived"));
    EXPECT_EQ(group.archiveButton()->iconName(), QStringLiteral("archivebox"));
    EXPECT_EQ(group.archiveButton()->progress(), 0);

    // Still usable: the next try that starts shows it done.
    host.archiveStarts = true;
    click(group.archiveButton(), Qt::ControlModifier);
    EXPECT_EQ(host.calls.size(), 2);
    EXPECT_EQ(group.archiveButton()->text(), QStringLiteral("Archived"));
}

TEST_F(CloseAndHoldGroupTest, AnArchiveDeclinedAtItsSecondQuestionPutsTheRowBack)
{
    host.record.isLocked = true;
    host.isUnlocked = true;
    refresh();
    click(group.archiveButton(), Qt::ControlModifier);
    // The host has returned true, so the row already shows the archive as done while the second
    // question is still open.
    EXPECT_EQ(group.archiveButton()->text(), QStringLiteral("Archived")) << "asked once more";
    ASSERT_TRUE(host.archiveLaterAnswer);
    // Plays the user's refusal through the callback the host kept. It has to undo the row just as
    // a refusal at the call itself does.
    host.archiveLaterAnswer(false);
    EXPECT_FALSE(group.archiveButton()->didFire());
    EXPECT_EQ(group.archiveButton()->iconName(), QStringLiteral("archivebox"));

    // The row can fire again, and this call hands the host a new callback in place of the used
    // one.
    click(group.archiveButton(), Qt::ControlModifier);
    host.archiveLaterAnswer(true);
    EXPECT_EQ(group.archiveButton()->text(), QStringLiteral("Archived"));
}

TEST_F(CloseAndHoldGroupTest, ALockedNoteCanBeArchivedOnlyWhileUnlocked)
{
    host.record.isLocked = true;
    refresh();
    EXPECT_FALSE(group.archiveButton()->isEnabled());
    // The lock holds back only archiving; deleting stays possible.
    EXPECT_TRUE(group.deleteButton()->isEnabled());
    click(group.archiveButton(), Qt::ControlModifier);
    EXPECT_TRUE(host.calls.isEmpty());

    host.isUnlocked = true;
    refresh();
    EXPECT_TRUE(group.archiveButton()->isEnabled());
}

TEST_F(CloseAndHoldGroupTest, ControlsWhoseWindowsDoNotExistYetAreDisabled)
{
    // These are not part of the snapshot: the group has to ask the host through offers(), and does
    // so again on each refresh.
    host.unavailable = {NotePopoverHost::Operation::openLibrary, NotePopoverHost::Operation::openSettings};
    refresh();
    EXPECT_FALSE(group.openLibraryButton()->isEnabled());
    EXPECT_FALSE(group.openSettingsButton()->isEnabled());
    QTest::mouseClick(group.openLibraryButton(), Qt::LeftButton);
    EXPECT_TRUE(host.calls.isEmpty());

    host.unavailable.clear();
    refresh();
    QTest::mouseClick(group.openLibraryButton(), Qt::LeftButton);
    QTest::mouseClick(group.openSettingsButton(), Qt::LeftButton);
    group.closeNoteRow()->click();
    EXPECT_EQ(host.calls, QStringList({QStringLiteral("library"), QStringLiteral("settings"),
                                       QStringLiteral("close note")}));
}

TEST_F(CloseAndHoldGroupTest, HoverEasesInAndOnlyTheGearTurns)
{
    PopoverIconButton *gear = group.openSettingsButton();
    PopoverIconButton *house = group.openLibraryButton();
    // Sent straight to the buttons, so the test does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(gear, &enter);
    QApplication::sendEvent(house, &enter);
    EXPECT_TRUE(gear->isHovered());
    EXPECT_EQ(gear->hoverAmount(), 0) << "eased, not jumped";
    EXPECT_EQ(gear->turnDegrees(), 0);

    // Half way through, only a value strictly between the ends is asked for, which leaves the
    // shape of the easing curve open.
    scheduler.advanceSeconds(PopoverIconButton::hoverSeconds / 2);
    EXPECT_GT(gear->hoverAmount(), 0);
    EXPECT_LT(gear->hoverAmount(), 1);
    EXPECT_GT(gear->turnDegrees(), 0);
    EXPECT_LT(gear->turnDegrees(), PopoverIconButton::hoverTurnDegrees);

    // Well past the end, the values must rest exactly on their targets and not overshoot.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(gear->hoverAmount(), 1);
    EXPECT_EQ(house->hoverAmount(), 1);
    EXPECT_EQ(gear->turnDegrees(), PopoverIconButton::hoverTurnDegrees);
    EXPECT_EQ(house->turnDegrees(), 0);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(gear, &leave);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(gear->hoverAmount(), 0);
    EXPECT_EQ(gear->turnDegrees(), 0);
}

TEST_F(CloseAndHoldGroupTest, WithReducedMotionHoverIsImmediateAndTheGearStaysStill)
{
    AccessibilitySettings::setReduceMotion(true);
    // The setting is shared by the whole process, so it is put back however the test ends;
    // otherwise later tests would run with reduced motion.
    const auto restore = qScopeGuard([] { AccessibilitySettings::setReduceMotion(false); });
    PopoverIconButton *gear = group.openSettingsButton();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(gear, &enter);
    // Checked without advancing the scheduler: the hover must already be complete.
    EXPECT_EQ(gear->hoverAmount(), 1);
    EXPECT_EQ(gear->turnDegrees(), 0);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(gear->turnDegrees(), 0);
}
