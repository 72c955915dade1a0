/*
 * Checks the header menu and the item menus of a checklist panel, and the settings changed through
 * them or through the panel's own methods. The menus are built by the panel and not popped up; the
 * tests compare their entries as text, trigger actions directly and read the record and the undo
 * history afterwards. Some actions finish a turn later, and there scheduler.runDue() plays that
 * turn, so the tests look both before and after it. Menus handed out by the panel are owned by the
 * caller, who keeps them in a unique_ptr.
 */
#include "FloatingChecklistFixture.h"
#include "model/objects/ChecklistDefaults.h"
#include "objects/checklists/ChecklistTitleTextView.h"
#include "objects/checklists/ChecklistTrackProgressRow.h"
#include "objects/color/ObjectColorController.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ChecklistPanelMenusTest = ChecklistPanelFixture;

// The entries as read: titles, "-" for a separator, "[switch]" for the Track Progress row, a
// "(hidden)" mark on what is not shown.
QStringList entriesOf(const QMenu &menu)
{
    QStringList entries;
    for (QAction *action : menu.actions()) {
        // Separators are sorted out first and widget actions next, so text() is read only from
        // ordinary entries.
        QString entry = action->isSeparator()                   ? u"-"_qs
                        : qobject_cast<QWidgetAction *>(action) ? u"[switch]"_qs
                                                                : action->text();
        if (!action->isVisible())
            entry += u" (hidden)"_qs;
        entries.append(entry);
    }
    return entries;
}

// Looks at the menu's own entries and not into submenus. Hidden entries are found too, and the
// result is null when no title matches.
QAction *menuEntry(const QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

} // namespace

TEST_F(ChecklistPanelMenusTest, TheHeaderMenuOffersTheChecklistsSettingsInOrder)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    // A title that is present but empty, as opposed to the nullopt of a checklist without one.
    checklist.title = QString();
    FloatingChecklistView &panel = load(checklist);
    const std::unique_ptr<QMenu> menu(panel.headerMenu());
    EXPECT_EQ(entriesOf(*menu),
              (QStringList{
                  u"Show Title"_qs, u"Caption…"_qs, u"Move Completed Items to Bottom"_qs,
                  u"Completion Animation"_qs, u"Completion Style"_qs, u"Show Background"_qs,
                  u"Color"_qs, u"Use These Settings for New Checklists"_qs, u"-"_qs,
                  u"Insert Footnote…"_qs, u"Set Reminder…"_qs, u"-"_qs, u"Delete Checklist"_qs}));
    EXPECT_TRUE(menuEntry(*menu, u"Show Title"_qs)->isChecked()) << "an empty title is a title";
    EXPECT_TRUE(menuEntry(*menu, u"Completion Animation"_qs)->isChecked());
    // The styles live in a submenu, so their entries are reached through the action's own menu.
    QMenu *styles = menuEntry(*menu, u"Completion Style"_qs)->menu();
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(entriesOf(*styles), (QStringList{u"Checkmark"_qs, u"X"_qs, u"Filled Box"_qs}));
    EXPECT_TRUE(styles->actions()[0]->isChecked());

    // Index 2 is Filled Box in the list just checked.
    styles->actions()[2]->trigger();
    EXPECT_EQ(panel.record().completionStyle, ChecklistCompletionStyle::filledBox);
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Change Completion Style"_qs);
    const int steps = undo().stepCount();
    panel.setCompletionStyle(u"filledBox"_qs);
    // Style names are compared with their case, so this one matches no style and is ignored.
    panel.setCompletionStyle(u"FilledBox"_qs);
    endHostingUndoStep();
    EXPECT_EQ(undo().stepCount(), steps) << "the same style or a wrong name changes nothing";

    panel.colorController()->themeSelected(u"rose"_qs);
    EXPECT_EQ(panel.record().colorTheme, FloatingObjectColorTheme::rose);
    // The colour must reach the hosting's stored record as well as the panel, or it would be lost
    // with the panel.
    EXPECT_EQ(stored(checklist.id).colorTheme, FloatingObjectColorTheme::rose);
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Change Checklist Color"_qs);
}

TEST_F(ChecklistPanelMenusTest, TheItemMenuFitsTheRowItBelongsTo)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs, u"b"_qs});
    InlineChecklistItem child = InlineChecklistItem::make(u"b1"_qs);
    child.indent = 1;
    checklist.items.append(child);
    const FloatingChecklist lonely = checklistOf({u"only"_qs});
    // reload() is called directly because the fixture's load() takes a single checklist and this
    // test needs two side by side.
    hosting.reload({checklist, lonely});
    FloatingChecklistView &panel = *hosting.panel(checklist.id);

    const std::unique_ptr<QMenu> first(panel.itemMenu(checklist.items[0].id));
    // This item has no subtasks, so there is nothing to collapse. Tracking Type is in the menu
    // from the start but hidden, as tracking is off.
    EXPECT_EQ(entriesOf(*first),
              (QStringList{u"Show Title"_qs, u"-"_qs, u"Add Subtask"_qs, u"-"_qs, u"[switch]"_qs,
                           u"Tracking Type (hidden)"_qs, u"-"_qs, u"Insert Footnote…"_qs,
                           u"Set Reminder…"_qs, u"-"_qs, u"Delete Item"_qs}));
    const std::unique_ptr<QMenu> parent(panel.itemMenu(checklist.items[1].id));
    EXPECT_EQ(entriesOf(*parent), (QStringList{u"Add Subtask"_qs, u"Collapse Subtasks"_qs, u"-"_qs,
                                               u"Insert Footnote…"_qs, u"Set Reminder…"_qs, u"-"_qs,
                                               u"Delete Item"_qs}))
        << "no Show Title past the first row, no progress for a parent";
    // A subtask offers promotion in the place of Add Subtask, since subtasks do not nest.
    const std::unique_ptr<QMenu> sub(panel.itemMenu(child.id));
    EXPECT_EQ(entriesOf(*sub).mid(0, 3),
              (QStringList{u"Promote to Item"_qs, u"-"_qs, u"[switch]"_qs}));
    // An id that belongs to no item gives an empty menu and not a null pointer.
    const std::unique_ptr<QMenu> none(panel.itemMenu(QUuid::createUuid()));
    EXPECT_TRUE(none->isEmpty());

    FloatingChecklistView &single = *hosting.panel(lonely.id);
    const std::unique_ptr<QMenu> lone(single.itemMenu(lonely.items[0].id));
    // The menu greys the entry out for the only item, although deleteItem() itself accepts that
    // item and puts an empty one in its place.
    EXPECT_FALSE(menuEntry(*lone, u"Delete Item"_qs)->isEnabled());
}

TEST_F(ChecklistPanelMenusTest, AddSubtaskAddsTheRowATurnLaterAtTheGroupsEndAndTakesTheTyping)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs, u"a1"_qs, u"b"_qs});
    checklist.items[1].indent = 1;
    checklist.items[0].subtasksCollapsed = true;
    FloatingChecklistView &panel = load(checklist);
    const std::unique_ptr<QMenu> menu(panel.itemMenu(checklist.items[0].id));
    // Triggering only schedules the work: the count stays at 3 until the scheduler runs.
    menuEntry(*menu, u"Add Subtask"_qs)->trigger();
    EXPECT_EQ(panel.record().items.size(), 3) << "after the menu has gone";

    scheduler.runDue();
    ASSERT_EQ(panel.record().items.size(), 4);
    // Index 2 lies after a1 and before b, the end of the first group. The item is copied because
    // the record changes again when the typing is committed.
    const InlineChecklistItem added = panel.record().items[2];
    EXPECT_EQ(added.indent, 1);
    EXPECT_FALSE(panel.record().items[0].subtasksCollapsed) << "the group opened for it";
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Add Subtask"_qs);
    // The new row is already being edited with its cursor at the end, so the keys below need no
    // click first.
    ASSERT_TRUE(panel.isEditingItemText(added.id));
    ChecklistRowTextView *typing = panel.itemTextView(added.id);
    EXPECT_TRUE(typing->hasFocus());
    EXPECT_TRUE(typing->textCursor().atEnd());
    QTest::keyClicks(typing, u"milk"_qs);
    panel.commitAllEditing();
    EXPECT_EQ(panel.record().items[2].text, u"milk"_qs);
}

TEST_F(ChecklistPanelMenusTest, TrackProgressShowsItsTypesInTheOpenMenu)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    checklist.items[0].isChecked = true;
    // A total of 1 on a checked item sets up the adjustment that switching tracking on has to
    // make.
    checklist.items[0].progressTotal = 1;
    FloatingChecklistView &panel = load(checklist);
    const QUuid id = checklist.items[0].id;
    const std::unique_ptr<QMenu> menu(panel.itemMenu(id));
    // Index 4 is the switch: Show Title, a separator, Add Subtask and another separator come
    // before it.
    auto *track = qobject_cast<QWidgetAction *>(menu->actions()[4]);
    ASSERT_NE(track, nullptr);
    auto *row = qobject_cast<ChecklistTrackProgressRow *>(track->defaultWidget());
    ASSERT_NE(row, nullptr);
    QAction *types = menuEntry(*menu, u"Tracking Type"_qs);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(entriesOf(*types->menu()),
              (QStringList{u"Goal Count"_qs, u"Percent"_qs, u"Worked On"_qs}));

    // A click on the label flips the switch as one on the switch would.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, row->height() / 2));
    // The total of 1 is raised to 2, and because the item was checked its count starts at that
    // total, giving 2 of 2.
    const InlineChecklistItem tracking = panel.record().items[0];
    EXPECT_TRUE(tracking.progressEnabled);
    EXPECT_EQ(tracking.progressType, ChecklistProgressType::goalCount);
    EXPECT_EQ(tracking.progressTotal, 2);
    EXPECT_EQ(tracking.progressCurrent, 2);
    // The same action that was hidden now shows, so the menu updates without being built again.
    EXPECT_TRUE(types->isVisible());
    EXPECT_TRUE(types->menu()->actions()[0]->isChecked());
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Edit Progress"_qs);

    // Index 1 is Percent. The type changes at once, but its popover waits for the scheduler.
    types->menu()->actions()[1]->trigger();
    EXPECT_EQ(panel.record().items[0].progressType, ChecklistProgressType::percent);
    EXPECT_FALSE(panel.progressPopover());
    scheduler.runDue();
    EXPECT_TRUE(panel.progressPopover()) << "the percent popover opens a turn later";
    panel.progressPopover()->close();

    row->toggle();
    EXPECT_FALSE(panel.record().items[0].progressEnabled);
    EXPECT_FALSE(types->isVisible());
    EXPECT_EQ(panel.record().items[0].progressType, ChecklistProgressType::percent)
        << "turning it off keeps the type";
}

TEST_F(ChecklistPanelMenusTest, ShowingTheTitleStartsItsEditingAndTheSwitchesAreNamedSteps)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs, u"b"_qs});
    checklist.items[0].isChecked = true;
    FloatingChecklistView &panel = load(checklist);

    panel.toggleTitle();
    // Showing the title stores an empty string, and undoing that brings back nullopt.
    EXPECT_EQ(panel.record().title, QString());
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Show Title"_qs);
    scheduler.runDue();
    ASSERT_NE(panel.titleTextView(), nullptr);
    EXPECT_TRUE(panel.titleTextView()->isCurrentlyEditing());
    // Ends the title's editing before the undo, so no open editor is left over the title that goes
    // away.
    panel.commitAllEditing();
    undo().undo();
    EXPECT_EQ(panel.record().title, std::nullopt);

    // Switching the setting on sorts at once: the checked a goes below b. Switching it off does
    // not sort back, and both switches end up in one step.
    panel.toggleMoveCompletedItems();
    EXPECT_EQ(panel.record().items[0].text, u"b"_qs) << "the done item goes down at once";
    panel.toggleMoveCompletedItems();
    EXPECT_EQ(panel.record().items[0].text, u"b"_qs) << "turning it off keeps the order";
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Change Checklist Settings"_qs);
    panel.toggleShowsBackground();
    endHostingUndoStep();
    // The background was showing, so the toggle hides it and the step is named for that direction.
    EXPECT_EQ(undo().undoActionName(), u"Hide Background"_qs);
}

TEST_F(ChecklistPanelMenusTest, TheDefaultsAreSavedFromTheChecklistsLook)
{
    MemoryUserDefaults defaults;
    hosting.userDefaults = &defaults;
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    checklist.customColorHex = u"112233"_qs;
    checklist.completionStyle = ChecklistCompletionStyle::xMark;
    FloatingChecklistView &panel = load(checklist);
    panel.saveChecklistDefaults();
    EXPECT_EQ(ChecklistDefaults::customColorHex(defaults), u"112233"_qs);
    EXPECT_EQ(ChecklistDefaults::completionStyle(defaults), ChecklistCompletionStyle::xMark);
    // Without a custom colour, saving has to clear the stored one; leaving it would give new
    // checklists the old 112233.
    checklist.customColorHex.reset();
    panel.applyRecord(checklist, std::nullopt);
    panel.saveChecklistDefaults();
    EXPECT_EQ(ChecklistDefaults::customColorHex(defaults), std::nullopt);
    endHostingUndoStep();
    // The one step is that of applyRecord(); the two saves add none.
    EXPECT_EQ(undo().stepCount(), 1) << "saving defaults is no step";
}
