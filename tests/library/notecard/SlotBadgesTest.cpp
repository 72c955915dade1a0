/*
 * Checks the row of status badges and the reminder caption on a fake host: which badges appear and
 * in what order, where their clicks go, and who owns the shared reminder tooltip. Tests edit
 * `host.inputs` directly, and the widgets pick that up only at the next render(). The tooltip
 * controller is one object for the whole process, so a hover begun in one test has to be ended
 * before the next.
 */
#include "HoverEvents.h"
#include "SlotFakeHost.h"
#include "library/notecard/LibraryCardBadges.h"
#include "library/notecard/LibraryReminderCaptionButton.h"
#include "library/notecard/LibraryReminderTooltip.h"
#include "widgets/popovers/ChipTooltipPanel.h"

#include <QtGui/QEnterEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// What a badge shows and says, gathered into one value so that a whole row can be compared with a
// single expectation. The symbol is read from the badge's object name.
struct SlotBadgeFace
{
    QString symbol;
    QString label;
    QString tooltip;
    bool operator==(const SlotBadgeFace &) const = default;
};

// GoogleTest finds this by the type's namespace and prints a mismatch as, for example,
// "lock.fill/Locked/Locked" instead of raw bytes.
void PrintTo(const SlotBadgeFace &face, std::ostream *out)
{
    *out << face.symbol.toStdString() << "/" << face.label.toStdString() << "/"
         << face.tooltip.toStdString();
}

// The shown badges from left to right.
QList<SlotBadgeFace> slotBadgeFaces(const LibraryCardBadges &badges)
{
    QList<QWidget *> shown;
    for (QWidget *child : badges.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            shown.append(child);
    // findChildren gives no left-to-right order, so the badges are sorted by the centre of their
    // place.
    std::ranges::sort(shown, {}, [](QWidget *w) { return w->geometry().center().x(); });
    QList<SlotBadgeFace> faces;
    for (QWidget *badge : shown)
        faces.append({badge->objectName(), badge->accessibleName(), badge->toolTip()});
    return faces;
}

class SlotBadgesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 80);
        badges = new LibraryCardBadges(host, &window);
        caption = new LibraryReminderCaptionButton(host, &window);
        // Puts the caption below the badges, which are 20 high, so the two don't overlap.
        caption->move(0, 30);
        window.show();
    }
    // Ends a hover left on the badge, so that its tooltip doesn't stay in the shared controller
    // for the next test.
    void TearDown() override { sendHover(reminderButton(), false); }

    // No layout manages these widgets, so each is sized to its hint here; the geometry checks and
    // click points depend on it.
    void render()
    {
        badges->render();
        badges->resize(badges->sizeHint());
        caption->render();
        caption->resize(caption->sizeHint());
    }
    // The result is dereferenced unchecked, so a badge button has to exist, though it may be
    // hidden.
    QAbstractButton &reminderButton() const { return *badges->findChild<QAbstractButton *>(); }
    QAbstractButton &captionButton() const { return *caption->findChild<QAbstractButton *>(); }

    // Declared before the window so that it outlives the widgets, which are given the host when
    // they are built.
    SlotFakeHost host;
    QWidget window;
    LibraryCardBadges *badges = nullptr;
    LibraryReminderCaptionButton *caption = nullptr;
};

} // namespace

TEST_F(SlotBadgesTest, BadgesShowLockFavouriteAndRemindersInThatOrder)
{
    LibraryItem &item = host.inputs.item;
    item.isLocked = true;
    item.isSessionUnlocked = true;
    item.isPinned = true;
    item.hasReminders = true;
    item.remindersSilenced = true;
    render();
    EXPECT_EQ(slotBadgeFaces(*badges),
              (QList<SlotBadgeFace>{{"lock.open.fill", "Unlocked", "Unlocked"},
                                    {"star.fill", "Favorite", "Favorited"},
                                    {"zzz", "Reminders silenced", {}}}));
    // The widths fit 12 points a badge with 5 between: 3 × 12 + 2 × 5 = 46 for three, and 12 for
    // the single one at the end.
    EXPECT_EQ(badges->sizeHint(), QSize(46, 20));

    item.isSessionUnlocked = false;
    item.isPinned = false;
    item.remindersSilenced = false;
    render();
    EXPECT_EQ(slotBadgeFaces(*badges),
              (QList<SlotBadgeFace>{{"lock.fill", "Locked", "Locked"},
                                    {"alarm.fill", "Has active reminders", {}}}));
    EXPECT_EQ(reminderButton().accessibleDescription(),
              QStringLiteral("Opens this note's reminders"));

    // With no lock, pin or reminder left the row doesn't apply; the pin alone brings it back.
    item.isLocked = false;
    item.hasReminders = false;
    EXPECT_FALSE(LibraryCardBadges::appliesTo(item));
    item.isPinned = true;
    EXPECT_TRUE(LibraryCardBadges::appliesTo(item));
    render();
    EXPECT_EQ(slotBadgeFaces(*badges).size(), 1);
    EXPECT_EQ(badges->sizeHint(), QSize(12, 20));
}

TEST_F(SlotBadgesTest, RemindersBadgeAndCaptionOpenTheRemindersEvenOnSelectionClicks)
{
    LibraryItem &item = host.inputs.item;
    item.isLocked = true;
    item.hasReminders = true;
    item.reminderCaption = QStringLiteral("Tomorrow, 9:00");
    // Select mode and the Ctrl key would each make a click on the card a selection; here both must
    // still open the reminders.
    host.inputs.selectMode = true;
    render();
    EXPECT_EQ(captionButton().accessibleName(), QStringLiteral("Reminder: Tomorrow, 9:00"));
    EXPECT_EQ(captionButton().accessibleDescription(),
              QStringLiteral("Opens this note's reminders"));
    EXPECT_EQ(caption->height(), LibraryReminderCaptionButton::buttonHeight);

    QAbstractButton &badge = reminderButton();
    // The frame reaches 5 points past the badge's place on each side.
    EXPECT_EQ(badge.geometry(), QRect(12, 0, 22, 20));
    // x = 2 lies in the 5-point margin left of the badge's own place, which runs from 17 to 29, so
    // this proves the margin takes clicks too.
    QTest::mouseClick(&badge, Qt::LeftButton, Qt::ControlModifier, QPoint(2, 10));
    QTest::mouseClick(&captionButton(), Qt::LeftButton, Qt::NoModifier,
                      captionButton().rect().center());
    const QString opened = QStringLiteral("openReminders ") + host.id(item.id);
    EXPECT_EQ(host.library->calls, (QStringList{opened, opened}));
    // Each click also asks the host to drop the card's next tap, so that opening the reminders
    // doesn't select the note as well.
    EXPECT_EQ(host.suppressedTaps, 2);
    EXPECT_EQ(host.selectionClicks, 0);
}

TEST_F(SlotBadgesTest, HoverShowsTheReminderTooltipAtOnceAndFollowsItsText)
{
    LibraryReminderTooltipController &tooltips = LibraryReminderTooltipController::shared();
    LibraryItem &item = host.inputs.item;
    item.hasReminders = true;
    item.reminderCaption = QStringLiteral("Friday");
    render();

    sendHover(reminderButton(), true);
    ASSERT_TRUE(tooltips.isShown());
    EXPECT_EQ(tooltips.owner(), &reminderButton());
    // Without a tooltip text of its own the badge explains itself with its label.
    EXPECT_EQ(tooltips.panel()->text(), QStringLiteral("Has active reminders"));

    // The tooltip is already open, so rendering has to update the shown text without a new hover.
    item.reminderTooltip = QStringLiteral("Next: Friday 9:00");
    render();
    EXPECT_EQ(tooltips.panel()->text(), QStringLiteral("Next: Friday 9:00"));

    // The caption's entry arrives before the badge's exit: the badge's exit leaves it be.
    sendHover(captionButton(), true);
    sendHover(reminderButton(), false);
    EXPECT_TRUE(tooltips.isShown());
    EXPECT_EQ(tooltips.owner(), &captionButton());

    // A card scrolled away takes its tooltip with it.
    delete caption;
    // Keeps the member from dangling; the window deletes only the children it still has.
    caption = nullptr;
    EXPECT_FALSE(tooltips.isShown());
    EXPECT_EQ(tooltips.owner(), nullptr);
}
