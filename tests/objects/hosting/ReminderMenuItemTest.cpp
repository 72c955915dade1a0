/*
 * Checks the single menu entry that either removes an object's reminder or sets a new one. Which
 * of the two it does depends on whether a reminder id is passed in, and setting also needs a panel
 * to be on offer. The entry calls back into the view, so its behaviour after the view has been
 * destroyed is tested too.
 */
#include "objects/hosting/views/ReminderMenuItem.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Records the callbacks. Its methods are passed as member pointers, while the second test passes
// lambdas that take the view as their first argument.
struct ReminderView : QWidget
{
    void remove(const QUuid &id) { removed.append(id); }
    void set() { ++setCalls; }
    QList<QUuid> removed;
    int setCalls = 0;
};

} // namespace

TEST(ReminderMenuItemTest, OffersRemovalOfTheReminderItHasElseSettingWhereAPanelOpens)
{
    const QUuid reminder = QUuid::createUuid();
    struct Case
    {
        std::optional<QUuid> reminder;
        bool panelOffered;
        QString text;
        bool enabled;
    };
    // Removal needs no panel, so it stays enabled in both of the first two cases. Only setting is
    // disabled without one.
    const Case cases[] = {
        {reminder, false, QStringLiteral("Remove Reminder"), true},
        {reminder, true, QStringLiteral("Remove Reminder"), true},
        {std::nullopt, true, QStringLiteral("Set Reminder…"), true},
        {std::nullopt, false, QStringLiteral("Set Reminder…"), false},
    };
    for (const Case &c : cases) {
        ReminderView view;
        QMenu menu;
        QAction *entry = addReminderMenuItem(menu, view, c.reminder, c.panelOffered,
                                             &ReminderView::remove, &ReminderView::set);
        ASSERT_EQ(menu.actions(), QList<QAction *>{entry});
        EXPECT_EQ(entry->text(), c.text);
        EXPECT_EQ(entry->isEnabled(), c.enabled) << c.text.toStdString();
        entry->trigger();
        if (c.reminder) {
            // The entry also carries the reminder's id as its data.
            EXPECT_EQ(entry->data().value<QUuid>(), *c.reminder);
            EXPECT_EQ(view.removed, QList<QUuid>{*c.reminder});
            EXPECT_EQ(view.setCalls, 0);
        } else {
            EXPECT_TRUE(view.removed.isEmpty());
            // A disabled entry does nothing when triggered.
            EXPECT_EQ(view.setCalls, c.enabled ? 1 : 0);
        }
    }
}

TEST(ReminderMenuItemTest, AnEntryKeptPastItsViewDoesNothing)
{
    QMenu menu;
    int calls = 0;
    auto view = std::make_unique<ReminderView>();
    // The callbacks only count and don't touch the view, so a wrong call would show up as a number
    // and not as a crash.
    QAction *remove = addReminderMenuItem(
        menu, *view, QUuid::createUuid(), true,
        [&calls](ReminderView &, const QUuid &) { ++calls; },
        [&calls](ReminderView &) { ++calls; });
    QAction *set = addReminderMenuItem(
        menu, *view, std::nullopt, true, [&calls](ReminderView &, const QUuid &) { ++calls; },
        [&calls](ReminderView &) { ++calls; });
    // The menu outlives the view and the entries stay in it, so both can still be triggered. Each
    // has to notice that its view is gone.
    view.reset();
    remove->trigger();
    set->trigger();
    EXPECT_EQ(calls, 0);
}
